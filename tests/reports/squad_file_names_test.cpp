// The names of the files named after squads: safe, unique and never a site page's own, with the
// link to a squad's page naming the page written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "reports/html/html_page.h"
#include "reports/squad_file_names.h"
#include "reports/state.h"
#include "tests/support/temp_folder.h"

namespace {

// Rebuilds the tables with one squad for each short name, so a squad's index is its place in the
// list. The stems come back in that order, which matters because a clash is settled in favour of
// the earlier squad.
std::vector<std::string> StemsOf(const std::vector<const char*>& shortNames) {
    EXPECT_EQ(
        ReallocateAndInitTables(NumberStructure{1, std::int16_t(shortNames.size()), 1, 1, 1, 0, 0}),
        1);
    std::vector<std::int16_t> squads;
    for (std::size_t i = 0; i < shortNames.size(); ++i) {
        SetTextField(SquadTable[i].shortName, shortNames[i]);
        squads.push_back(std::int16_t(i));
    }
    const SquadFileNames names(squads);
    std::vector<std::string> stems;
    for (const std::int16_t squad : squads) {
        stems.push_back(names.stem(squad));
    }
    return stems;
}

TEST(SquadFileNames, KeepOnlySafeCharactersAndNeverRepeatOrTakeASitePage) {
    const struct {
        std::vector<const char*> shortNames;
        std::vector<std::string> stems;
    } cases[] = {
        {{"../x", "/etc/a", ".hidden", "a b\\c"}, {"x", "etca", "hidden", "abc"}},
        {{"", "...", "\xE9t\xE9"}, {"squad", "squad_2", "t"}},
        {{"FEN", "fen", "Fen", "fen_2"}, {"FEN", "fen_2", "Fen_3", "fen_2_2"}},
        {{"Table", "recindex", "Record05", "test0001", "round1", "data"},
         {"Table_2", "recindex_2", "Record05_2", "test0001_2", "round1", "data_2"}},
        {{"Un-der_1", "9"}, {"Un-der_1", "9"}},
    };
    // Names are compared without regard to case. After "FEN", "fen" becomes fen_2 and "Fen" finds
    // both taken and becomes Fen_3. The fourth squad's own name fen_2 is gone by then, so it gets
    // fen_2_2. A name of dots alone leaves no characters and falls back to squad.
    for (const auto& c : cases) {
        EXPECT_EQ(StemsOf(c.shortNames), c.stems);
    }
}

TEST(SquadFileNames, NameTheFilesAndLinkTheLowerCasePage) {
    TempFolder folder;
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{1, 3, 1, 1, 1, 0, 0}), 1);
    SetTextField(SquadTable[1].name, "Fen & <b>Co</b>");
    SetTextField(SquadTable[1].shortName, "FEN");
    // Only squad 1 is named here. Squad 2 is in the tables but has no stem, which the empty stem
    // and the missing link below depend on.
    const SquadFileNames names({1});
    EXPECT_EQ(names.pageName(1), "fen.htm");
    EXPECT_EQ(names.turnFileName(1, 0), "FEN-00.qlm");
    EXPECT_EQ(names.turnFileName(1, 12), "FEN-12.qlm");
    EXPECT_EQ(names.stem(2), "");
    ASSERT_EQ(OpenNamedHtmlPage(folder / "links.htm"), 1);
    // Taken after the page's head is written and before the links, so the comparison starts at the
    // first byte of the first link.
    const long head = std::ftell(OutputFile);
    names.writePageLink(1);
    names.writePageLink(2);
    CloseHtmlPage();
    const std::string page = ReadFileBytes(folder / "links.htm").substr(std::size_t(head));
    // Cutting at the rule leaves only what the two link calls wrote. The single line that remains
    // shows that squad 2 added nothing.
    EXPECT_EQ(page.substr(0, page.find("<hr>")),
              "<a href=\"fen.htm\">Fen &amp; &lt;b&gt;Co&lt;/b&gt;</a><br>\n");
}

} // namespace
