// The players' tables of the play-by-mail files against golden files: the turn and starting files'
// table with its injuries, and the squads file's wide table with which squads it lists and what
// the command says when the file was or was not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/state.h"
#include "reports/pbm/pbm_squads_file.h"
#include "reports/pbm/squad_player_details_text.h"
#include "reports/text/line_output.h"
#include "shell/menu_commands.h"
#include "tests/reports/sites_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

class PbmSquadsFile : public ::testing::Test {
  protected:
    void SetUp() override { BuildSiteTables(folder.path().c_str()); }

    std::string Written() const { return ReadFileBytes(folder / "pbmsqds.txt"); }

    TempFolder folder;
};

// Keepers show no bowling skill and their keeping skill as fielding skill; a player injured for
// one Test has one turn to miss; a squad without injuries has the heading alone.
TEST_F(PbmSquadsFile, TheTurnFilesTableShowsEachPlayersWordsSkillsAndInjuries) {
    ASSERT_EQ(OpenOutputFileNamed(folder / "players.txt"), 1);
    WriteSquadPlayerDetailsText(kMarkupSquad);
    WriteSquadPlayerDetailsText(kFenmoor);
    WriteSquadPlayerDetailsText(kFenVale);
    CloseOutputFile();
    EXPECT_EQ(ReadFileBytes(folder / "players.txt"),
              ReadFileBytes(FixturePath("reports/pbm_player_details.txt")));
}

TEST_F(PbmSquadsFile, TheCommandWithoutALeagueListsEverySquadOfTheTable) {
    DispatchMenuCommand(1806, 0);
    EXPECT_EQ(Written(), ReadFileBytes(FixturePath("reports/pbm_squads.txt")));
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Squad details written to pbmsqds.txt");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont PBM/PBeM/Office Pool League");
}

TEST_F(PbmSquadsFile, InALeagueListsItsSquadsInSlotOrder) {
    CurrentLeague.kind = 2;
    CurrentLeague.squadCount = 2;
    CurrentLeague.squad[0] = kFenVale;
    CurrentLeague.squad[1] = kFenmoor;
    ASSERT_TRUE(WritePbmSquadsFile());
    const std::string written = Written();
    const std::size_t vale = written.find("Fen Vale Player Details");
    const std::size_t fenmoor = written.find("Fenmoor Player Details");
    EXPECT_NE(vale, std::string::npos);
    EXPECT_GT(fenmoor, vale);
    EXPECT_EQ(written.find("Tarn"), std::string::npos);
}

TEST_F(PbmSquadsFile, AFileThatCannotBeWrittenIsNamedInsteadOfAnnounced) {
    std::filesystem::create_directory(folder / "pbmsqds.txt");
    EXPECT_FALSE(WritePbmSquadsFile());
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Unable to write the file " + (folder / "pbmsqds.txt").string() + ".");
}

} // namespace
