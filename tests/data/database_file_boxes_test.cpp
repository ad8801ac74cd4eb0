// The Import, Export and Reset Database boxes on the starter database: what each mode and choice
// leaves in the tables and on disk, and that a failure leaves both as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/export_database_box.h"
#include "data/import_database_box.h"
#include "data/none.h"
#include "data/position_file.h"
#include "data/reset_database_box.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "data/text_database_writer.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "shell/title_screen_text.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;

// Control numbers are local to a box. 203 to 206 are the mode radios in the import box, but in the
// export box 203 to 205 are the choice radios and 206 is the squad list. The four modes must stay
// consecutive, since tests compute them as kAdd + i.
constexpr int kOk = 150;
constexpr int kCancel = 151;
constexpr int kFileName = 201;
constexpr int kAdd = 203;
constexpr int kOverwrite = 204;
constexpr int kMerge = 205;
constexpr int kReplace = 206;

// A text database of one squad of eleven players and six grounds, none of them in the starter
// database.
std::string OneNewSquadText() {
    // The number before each colon is the record's number within the file, and the squad line
    // refers to its players and grounds by those numbers.
    std::string text = "[Players]\n";
    char line[120];
    for (int i = 0; i < 11; ++i) {
        // For i = 0 this gives "0:NewcombeA,N,30,45,1,20,SUPPORT,MEDIUM,15,NORMAL" and for i = 10
        // a line for NewcombeK. The failing import test edits the "MEDIUM,15" part, so keep that
        // text in step with it.
        std::snprintf(line, sizeof line, "%d:Newcombe%c,N,%d,45,%d,20,SUPPORT,MEDIUM,15,NORMAL\n",
                      i, 'A' + i, 30 + i, i + 1);
        text += line;
    }
    text += "[Grounds]\n";
    for (int i = 0; i < 6; ++i) {
        std::snprintf(line, sizeof line,
                      "%d:New Ground %d,0,1,2,0,2,2,1030,1830,6,6,6,6,6,6,6,6,6,6,6\n", i, i);
        text += line;
    }
    text += "[Squads]\n0:Newcomers,NEW,Players,0,1,2,3,4,5,6,7,8,9,10,Grounds,0,1,2,3,4,5\n";
    return text;
}

// Every test gets its own copy of the starter database, loaded into the global tables, and a main
// window with its menu, because the boxes read and change menu items. Dialogs are driven by
// scripts queued before the box is run.
class DatabaseFileBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        // Imports and resets save to the database file, so they must work on a copy or the starter
        // file would change for later tests.
        std::filesystem::copy_file(ZOVURID_STARTER_DATABASE, folder / "Test.db");
        ASSERT_EQ(LoadDatabase(folder / "Test.db"), 1);
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
        InstallMainMenu();
    }

    void TearDown() override {
        EXPECT_TRUE(Headless().scriptFaults.empty())
            << (Headless().scriptFaults.empty() ? "" : Headless().scriptFaults.front());
        // A script still queued here belongs to a box that never opened, which a test might
        // otherwise miss.
        EXPECT_TRUE(Headless().dialogScripts.empty());
    }

    // Runs the Import Database box on the file in the mode of the radio given, then OK; Cancel
    // closes it when the import did not.
    void Import(const std::filesystem::path& file, int modeRadio) {
        // The script has to be queued before the call below, since the box is operated while that
        // call runs.
        Headless().dialogScripts.push_back(
            {"ImportDatabaseBox",
             {DialogAction::type(kFileName, file.string()), DialogAction::click(modeRadio),
              DialogAction::click(kOk), DialogAction::click(kCancel)}});
        RunImportDatabaseBox();
    }

    // Runs the Export Database box with the choice of the radio given and the squad list's
    // entries clicked, then OK; Cancel closes it when the export did not.
    void Export(const std::filesystem::path& file, int choiceRadio,
                const std::vector<int>& entries = {}) {
        // An empty entries list leaves the squad list untouched, which is right for the choices
        // that don't use it.
        std::vector<DialogAction> actions = {DialogAction::type(kFileName, file.string()),
                                             DialogAction::click(choiceRadio)};
        for (const int entry : entries) {
            // A click on an entry toggles it, so an entry given twice ends up unselected.
            actions.push_back(DialogAction::select(206, entry));
        }
        actions.push_back(DialogAction::click(kOk));
        actions.push_back(DialogAction::click(kCancel));
        Headless().dialogScripts.push_back({"ExportDatabaseBox", std::move(actions)});
        RunExportDatabaseBox();
    }

    // The texts come in the order shown and pile up until shownBoxes is cleared. Tests that count
    // messages for one import clear it first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    // Holds the database copy and every file a test writes by name.
    TempFolder folder;
};

// The lines of a text database after its section heading, up to the next empty line, without
// the comments.
std::vector<std::string> SectionLines(const std::string& text, const std::string& section) {
    // A missing section gives an empty list, just like a section without records, so callers check
    // the size before indexing.
    std::vector<std::string> lines;
    std::size_t at = text.find(section + "\n");
    if (at == std::string::npos) {
        return lines;
    }
    // Moves past the heading's own newline. In "[Squads]\n0:A\n" the heading is found at 0 and
    // reading starts at 9; the line ends at 12, and the next position, 13, is the text's size and
    // ends the loop.
    at = text.find('\n', at) + 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // A last line without a newline gives npos: substr has already cut the length down to what
        // is left, and the position goes to the end so the loop stops.
        at = end == std::string::npos ? text.size() : end + 1;
        // The next heading ends the section. Empty lines and lines starting with a semicolon are
        // passed over without ending it.
        if (!line.empty() && line[0] == '[') {
            break;
        }
        if (!line.empty() && line[0] != ';') {
            lines.push_back(line);
        }
    }
    return lines;
}

// Radio 203 exports everything. Importing that file in replace mode and exporting again must give
// the same bytes, so nothing the text format carries may be lost or reordered on the way.
TEST_F(DatabaseFileBoxes, EverythingExportedAndImportedInReplaceModeExportsAsTheSameFile) {
    Export(folder / "First.txt", 203);
    ASSERT_EQ(Messages(), (std::vector<std::string>{"Successfully exported databases"}));
    // Taken after the first export and before the import, as the state the tables must come back
    // to.
    const std::string before = WholeDatabaseSnapshot();
    Import(folder / "First.txt", kReplace);
    Export(folder / "Second.txt", 203);

    EXPECT_EQ(Messages().back(), "Successfully exported databases");
    EXPECT_EQ(ReadFileBytes(folder / "Second.txt"), ReadFileBytes(folder / "First.txt"));
    // Two exports and one import.
    EXPECT_EQ(Headless().shownDialogs.size(), 3u);
    // The starter database has no gaps, so its records come back in their slots.
    EXPECT_EQ(TableSnapshot(), before.substr(0, TableSnapshot().size()));
}

TEST_F(DatabaseFileBoxes, OneSquadAddedToFullTablesRaisesTheCountsByItsRecords) {
    // A copy, because the import changes TableCounts itself.
    const NumberStructure before = TableCounts;
    WriteFileBytes(folder / "Newcomers.txt", OneNewSquadText());
    // Answers are used up in the order the boxes ask. The first Yes confirms the import; a No
    // there would call it off, as one of the failing cases below shows.
    Headless().boxAnswers = {platform::MessageResult::Yes, platform::MessageResult::No};

    Import(folder / "Newcomers.txt", kAdd);

    EXPECT_EQ(TableCounts.players, before.players + 11);
    EXPECT_EQ(TableCounts.grounds, before.grounds + 6);
    EXPECT_EQ(TableCounts.squads, before.squads + 1);
    // New records go behind the existing ones, so the old count is the new squad's slot. The
    // file's own numbers are shifted the same way: its player 10 becomes table slot before.players
    // + 10.
    const SquadStructure& added = SquadTable[before.squads];
    EXPECT_STREQ(added.name, "Newcomers");
    EXPECT_STREQ(PlayerTable[added.players[0]].surname, "NewcombeA");
    EXPECT_EQ(added.players[10], before.players + 10);
    EXPECT_STREQ(GroundTable[added.grounds[5]].name, "New Ground 5");
    EXPECT_EQ(Messages().back(), "Successfully imported database");
    // The database file holds the new tables.
    NumberStructure saved;
    // The counts follow directly after the header in the file. The temporary string returned by
    // ReadFileBytes lives until the end of this statement, so its bytes must be copied out here.
    std::memcpy(&saved, ReadFileBytes(folder / "Test.db").data() + sizeof(DatabaseHeader),
                sizeof saved);
    EXPECT_EQ(std::memcmp(&saved, &TableCounts, sizeof saved), 0);
}

// Fails the one allocation of the size given.
std::size_t failingAllocation = 0;
// Matching on the size lets a test pick out a single table's allocation. With failingAllocation at
// 0, requests for one byte or more go through to calloc.
void* AllocateFailingOne(std::size_t bytes) {
    return bytes == failingAllocation ? nullptr : std::calloc(1, bytes);
}

// Each case stops the import at a different stage: reading the file, matching its squads, asking
// the user, allocating the tables and saving the result. The tables and the database file must
// come through all of them unchanged.
TEST_F(DatabaseFileBoxes, AFailingImportLeavesTheTablesAndTheFileAsTheyWere) {
    const std::string good = OneNewSquadText();
    const struct {
        const char* name;
        std::string text;
        int mode;
        platform::MessageResult confirm;
        bool noMemory;
        bool unsaved;
        // A part of the expected text is enough, as the check searches for it inside the message.
        const char* message;
    } cases[] = {
        {"a bad line", Replaced(good, "MEDIUM,15", "MEDIUM,99"), kAdd, platform::MessageResult::Yes,
         false, false, "NewcombeA has fielding skill > 27 and is not a keeper."},
        {"an unknown squad to overwrite", good, kOverwrite, platform::MessageResult::Yes, false,
         false, "N NewcombeA is not same player as"},
        {"No to the question", good, kAdd, platform::MessageResult::No, false, false,
         "Database import file is valid."},
        {"no memory for the new players", good, kAdd, platform::MessageResult::Yes, true, false,
         "Unable to allocate memory for database import.  The database has been left as it was."},
        {"a database that cannot be saved", good, kReplace, platform::MessageResult::Yes, false,
         true, "Database file could not be created."},
    };
    // Gives the records, series and league something to lose, so that clearing them would show in
    // the snapshot. The league's kind is not touched here: a league of kind 3 disables the replace
    // mode, which the last case needs.
    RecordsTable[0].highestInnings.holder.squad = 3;
    CurrentSeries.testCount = 2;
    CurrentLeague.round = 4;
    const std::string file = ReadFileBytes(folder / "Test.db");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the messages of earlier cases would be mixed in with those checked below.
        Headless().shownBoxes.clear();
        Headless().boxAnswers = {c.confirm};
        WriteFileBytes(folder / "Import.txt", c.text);
        // This is the exact size of the enlarged player table: the present players, the eleven
        // newcomers and the spare slots. With 200 players it would be 211 + kSparePlayerSlots
        // records.
        failingAllocation = c.noMemory ? std::size_t(TableCounts.players + 11 + kSparePlayerSlots) *
                                             sizeof(PlayerStructure)
                                       : 0;
        SetTableAllocator(AllocateFailingOne);
        const std::filesystem::path databasePath = DatabasePath;
        if (c.unsaved) {
            // No test creates the folder "gone", so the file cannot be created there.
            DatabasePath = folder / "gone" / "Test.db";
        }
        // Taken after the path is changed and compared before it is put back, so the path is the
        // same for both snapshots.
        const std::string before = WholeDatabaseSnapshot();

        Import(folder / "Import.txt", c.mode);

        SetTableAllocator(nullptr);
        EXPECT_EQ(WholeDatabaseSnapshot(), before);
        // Restored inside the loop, or the next case would start with the unusable path.
        DatabasePath = databasePath;
        EXPECT_EQ(ReadFileBytes(folder / "Test.db"), file);
        const std::vector<std::string> shown = Messages();
        ASSERT_FALSE(shown.empty());
        // After a No, the expected text is in the first box, the one that asked. In the other
        // cases the failure is reported in the last box.
        const std::string& told =
            c.confirm == platform::MessageResult::No ? shown.front() : shown.back();
        EXPECT_NE(told.find(c.message), std::string::npos) << told;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Successfully imported database"), 0);
    }
}

// Adding and then merging the same file shows both the numbering of the exported files and that a
// merge recognises records that are already there.
TEST_F(DatabaseFileBoxes, AnAddOrMergeImportIsExportedToANewFileAndTheImportedFileIsKept) {
    const std::string text = OneNewSquadText();
    WriteFileBytes(folder / "Newcomers.txt", text);
    Import(folder / "Newcomers.txt", kAdd);
    const NumberStructure added = TableCounts;
    // Leaves only the merge's messages to be counted below.
    Headless().shownBoxes.clear();
    Import(folder / "Newcomers.txt", kMerge);

    // The new database goes to a numbered file beside the import, so the user's own file keeps its
    // bytes.
    EXPECT_EQ(ReadFileBytes(folder / "Newcomers.txt"), text);
    // The merge found the squad, its players and its grounds by their names.
    EXPECT_EQ(std::memcmp(&TableCounts, &added, sizeof added), 0);
    // The first import wrote the new database to -1, the second, with -1 taken, to -2.
    ASSERT_TRUE(std::filesystem::exists(folder / "Newcomers-1.txt"));
    ASSERT_TRUE(std::filesystem::exists(folder / "Newcomers-2.txt"));
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_NE(Messages()[1].find("Newcomers-2.txt"), std::string::npos) << Messages()[1];
    // The writer exports the records that are marked, so everything is marked first to get a
    // complete reference file.
    MarkEverythingForExport();
    ASSERT_EQ(WriteDatabaseText(folder / "Now.txt"), 1);
    EXPECT_EQ(ReadFileBytes(folder / "Newcomers-2.txt"), ReadFileBytes(folder / "Now.txt"));
    // The export of the first import matches as well, because the merge after it changed nothing.
    EXPECT_EQ(ReadFileBytes(folder / "Newcomers-1.txt"), ReadFileBytes(folder / "Now.txt"));

    // Overwriting asks nothing of an export.
    Headless().shownBoxes.clear();
    Import(folder / "Newcomers-2.txt", kOverwrite);
    // One message fewer than the merge showed, since no export takes place.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages().back(), "Successfully imported database");
    // This is the name an export would have taken: the number is appended to the imported file's
    // name, even if that already ends in one.
    EXPECT_FALSE(std::filesystem::exists(folder / "Newcomers-2-1.txt"));
}

TEST_F(DatabaseFileBoxes, BrowseOpensTheFileDialogBesideTheDatabaseAndFillsInTheName) {
    for (const char* box : {"ImportDatabaseBox", "ExportDatabaseBox"}) {
        SCOPED_TRACE(box);
        const std::filesystem::path chosen = folder / "elsewhere" / "Chosen.txt";
        // The answer is queued before the box runs, since the file dialog opens from inside it.
        Headless().fileAnswers.push_back({chosen, 1});
        // The check has to run as a step of the script, after Browse (202) and before Cancel,
        // while the box and its controls still exist. It refers to chosen by reference, which
        // stays alive until the box returns.
        Headless().dialogScripts.push_back(
            {box,
             {DialogAction::click(202), DialogAction::look([&](platform::WindowId dialog) {
                  EXPECT_EQ(platform::ControlText(dialog, kFileName), chosen.string());
              }),
              DialogAction::click(kCancel)}});
        // Wrapped in a string_view to compare the characters; comparing the two pointers would not
        // do that.
        if (std::string_view(box) == "ImportDatabaseBox") {
            RunImportDatabaseBox();
        } else {
            RunExportDatabaseBox();
        }
        const platform::FileDialogRequest& shown = Headless().shownFileDialogs.back();
        // The import box asks for a file to open, the export box for one to save.
        EXPECT_EQ(shown.open, std::string_view(box) == "ImportDatabaseBox");
        EXPECT_EQ(shown.fileName, "Data.txt");
        EXPECT_EQ(shown.folder, folder.path());
    }
}

TEST_F(DatabaseFileBoxes, AnImportOffersToWriteThePositionOnlyWhileWriteDataIsOffered) {
    WriteFileBytes(folder / "Newcomers.txt", OneNewSquadText());
    // The order matters: the pass without the offer must come first, because the second pass
    // writes Test.dat and the first one checks that it does not exist.
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        Headless().shownBoxes.clear();
        platform::EnableMenuItem(1002, offered);
        // Both passes get the same answers. Assigning the list, not appending to it, drops
        // whatever the previous pass left unused.
        Headless().boxAnswers = {platform::MessageResult::Yes, platform::MessageResult::Yes,
                                 platform::MessageResult::No};
        Import(folder / "Newcomers.txt", kAdd);
        const std::vector<std::string> shown = Messages();
        // The offer adds two boxes, the question and the confirmation that the position was saved.
        ASSERT_EQ(shown.size(), offered ? 5u : 3u);
        if (offered) {
            EXPECT_EQ(shown[1], "Do you want to write out your current position?");
            EXPECT_EQ(shown[2], "Current data position successfully saved.");
        }
        EXPECT_EQ(shown.back(), "Successfully imported database");
        EXPECT_EQ(std::filesystem::exists(folder / "Test.dat"), offered);
    }
    // The position holds the database as imported.
    const std::string tables = TableSnapshot();
    ASSERT_EQ(LoadSavedPosition(), 1);
    EXPECT_EQ(TableSnapshot(), tables);
}

// A remembered mode is kept if the league allows it; otherwise the first allowed one is ticked.
// Kind 3 rules out replace, so a remembered replace becomes add, and the play-by-mail league
// allows only overwrite.
TEST_F(DatabaseFileBoxes, TheImportModesOfferedFollowTheLeague) {
    const struct {
        std::uint16_t league;
        std::uint16_t mode;
        std::vector<bool> enabled; // ADD, OVERWRITE, MERGE, REPLACE
        int checked;
    } cases[] = {
        {0, kImportReplace, {true, true, true, true}, kReplace},
        {0, kImportMerge, {true, true, true, true}, kMerge},
        {3, kImportReplace, {true, true, true, false}, kAdd},
        {3, kImportMerge, {true, true, true, false}, kMerge},
        {kPlayByMailLeague, kImportAdd, {false, true, false, false}, kOverwrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.league);
        CurrentLeague.kind = c.league;
        // Set before the box opens, because the box reads it to choose the ticked radio.
        ImportMode = c.mode;
        std::vector<DialogAction> actions = {DialogAction::look([&](platform::WindowId box) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(platform::IsControlEnabled(box, kAdd + i), c.enabled[i]) << i;
                EXPECT_EQ(platform::IsControlChecked(box, kAdd + i), kAdd + i == c.checked) << i;
            }
        })};
        // A click on a radio the league does not allow changes nothing.
        for (int i = 0; i < 4; ++i) {
            // Clicks just the disabled radios, so ImportMode must afterwards still match the radio
            // that was ticked at the start.
            if (!c.enabled[i]) {
                actions.push_back(DialogAction::click(kAdd + i));
            }
        }
        actions.push_back(DialogAction::click(kCancel));
        Headless().dialogScripts.push_back({"ImportDatabaseBox", std::move(actions)});
        RunImportDatabaseBox();
        // The modes are numbered in the order of the radios: kMerge is 205, so the mode is 205 -
        // 203 = 2. A disallowed mode is replaced even though the box is closed with Cancel.
        EXPECT_EQ(ImportMode, c.checked - kAdd);
    }
}

// The file imported is an export of the very same database, so what is emptied is emptied by the
// replace mode itself and not by different contents.
TEST_F(DatabaseFileBoxes, AReplaceImportEmptiesTheSeriesLeagueAndRecordsAndGreysTheirItems) {
    Export(folder / "All.txt", 203);
    RecordsTable[0].highestInnings.holder.squad = 3;
    CurrentSeries.testCount = 2;
    // Enabled beforehand so that the greying checked below must come from the import.
    for (const int item : {1202, 1205, 1002, 2000, 1601, 1610, 1654}) {
        platform::EnableMenuItem(item, true);
    }
    Import(folder / "All.txt", kReplace);

    EXPECT_TRUE(IsNone16(RecordsTable[0].highestInnings.holder.squad));
    EXPECT_EQ(CurrentSeries.testCount, 0);
    EXPECT_EQ(CurrentTest, nullptr);
    for (const int item : {1202, 1205, 1002, 2000, 1601, 1610, 1654}) {
        EXPECT_EQ(platform::MenuItemStateOf(item), platform::MenuItemState::Greyed) << item;
    }
}

TEST_F(DatabaseFileBoxes, AnExportWritesTheChosenSquadsWithTheirPlayersAndGrounds) {
    // A player and a ground in no squad, and an unnamed squad.
    const int loosePlayer = TableCounts.players;
    ASSERT_EQ(GrowPlayerTable(std::int16_t(TableCounts.players + 1)), 1);
    ASSERT_EQ(GrowGroundTable(std::int16_t(TableCounts.grounds + 1)), 1);
    SetTextField(PlayerTable[loosePlayer].surname, "Loose");
    PlayerTable[loosePlayer].fieldingType = 2;
    // Noted for the count of active players below, from which this squad's players are missing.
    const std::size_t unnamedSquadPlayers = SquadTable[4].playerCount;
    SetTextField(SquadTable[4].name, "");
    SetTextField(SquadTable[4].shortName, "");
    const SquadStructure first = SquadTable[1];
    const SquadStructure second = SquadTable[3];
    const struct {
        const char* name;
        int radio;
        std::vector<int> entries;
        std::size_t squads;
        // TableCounts was already raised above, so "everything" includes the loose player. Active
        // data leaves out that one player and the unnamed squad's players, while the unnamed squad
        // itself is missing from both exports.
        std::size_t players;
    } cases[] = {
        {"everything", 203, {}, 9, std::size_t(TableCounts.players)},
        {"active data", 204, {}, 9, std::size_t(TableCounts.players) - 1 - unnamedSquadPlayers},
        // The list holds the nine named squads: entries 1 and 3 are squads 1 and 3; entry 0 is
        // clicked twice, so it is left out again.
        {"selected data",
         205,
         {1, 0, 3, 0},
         2,
         std::size_t(first.playerCount + second.playerCount)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".txt";
        Export(folder / name, c.radio, c.entries);
        const std::string text = ReadFileBytes(folder / name);
        const std::vector<std::string> squads = SectionLines(text, "[Squads]");
        EXPECT_EQ(squads.size(), c.squads);
        EXPECT_EQ(SectionLines(text, "[Players]").size(), c.players);
        // The loose player belongs to no squad, so only the export of everything may contain the
        // name.
        EXPECT_EQ(text.find("Loose") != std::string::npos, c.radio == 203);
        // The size is checked again because EXPECT_EQ above does not stop the test, and squads[1]
        // must exist.
        if (c.radio == 205 && squads.size() == 2) {
            // Exported squads are numbered anew from 0: squad 1 is written as "0:" and squad 3 as
            // "1:", each followed by its name up to the first comma.
            EXPECT_EQ(squads[0].substr(0, squads[0].find(',')),
                      "0:" + std::string(TextOfField(first.name)));
            EXPECT_EQ(squads[1].substr(0, squads[1].find(',')),
                      "1:" + std::string(TextOfField(second.name)));
        }
    }
}

// The refusal leaves the box open, so the Cancel at the end of the Export script is what closes
// it.
TEST_F(DatabaseFileBoxes, SelectedDataWithNoSquadChosenIsRefusedAndTheBoxStaysOpen) {
    Export(folder / "None.txt", 205);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Choose the squads to export in the list."}));
    EXPECT_FALSE(std::filesystem::exists(folder / "None.txt"));
}

TEST_F(DatabaseFileBoxes, TheSquadListIsEnabledOnlyForSelectedData) {
    Headless().dialogScripts.push_back(
        {"ExportDatabaseBox",
         {DialogAction::look([](platform::WindowId box) {
              EXPECT_TRUE(platform::IsControlChecked(box, 203));
              EXPECT_FALSE(platform::IsControlEnabled(box, 206));
              // Every squad of the starter database has a name, so here the list is as long as the
              // table.
              EXPECT_EQ(platform::ListItemCount(box, 206), TableCounts.squads);
              EXPECT_EQ(platform::ListItemText(box, 206, 0), SquadTable[0].name);
          }),
          DialogAction::click(205), DialogAction::look([](platform::WindowId box) {
              EXPECT_TRUE(platform::IsControlEnabled(box, 206));
          }),
          DialogAction::click(204), DialogAction::look([](platform::WindowId box) {
              // Switching away from selected data must disable the list again, not just leave it
              // as the last choice set it.
              EXPECT_FALSE(platform::IsControlEnabled(box, 206));
              EXPECT_TRUE(platform::IsControlChecked(box, 204));
              EXPECT_FALSE(platform::IsControlChecked(box, 205));
          }),
          DialogAction::click(kCancel)}});
    RunExportDatabaseBox();
}

// Something of every kind a reset clears: in player 0, records row 0, ground 0, squad 0,
// country 0, the series and the league.
void FillWhatResetsClear() {
    // Each value differs from what a reset leaves. Morale is 6, for example, because a reset puts
    // it at 3. KindsLeft looks for these same numbers, so the two functions have to be changed
    // together.
    PlayerStructure& player = PlayerTable[0];
    player.morale = 6;
    player.injuryTests = 2;
    player.battingRating = 410;
    player.highestFieldingRating = 390;
    player.bowlingRatingHistory[3] = 77;
    player.career.batting.runs = 1234;
    RecordsTable[0].highestInnings.holder.squad = 3;
    RecordsTable[0].highestInnings.runs = 512;
    GroundTable[0].results.played = 4;
    SquadTable[0].results.won = 5;
    SquadTable[0].leagueSlot = 2;
    CountryTable[0].results.lost = 6;
    CurrentSeries.testCount = 2;
    CurrentLeague.kind = 3;
    CurrentLeague.round = 4;
}

// What is left of each kind, in the order of the reset's choices.
std::vector<bool> KindsLeft() {
    // Entry i stands for the tick box 200 + i. A kind counts as left only while all its fields
    // hold their filled values, so a single changed field makes it false. The squad's league slot
    // belongs to the league, not to the squad results.
    const PlayerStructure& player = PlayerTable[0];
    return {player.morale == 6,
            player.injuryTests == 2,
            player.battingRating == 410 && player.highestFieldingRating == 390 &&
                player.bowlingRatingHistory[3] == 77 && player.career.batting.runs == 1234,
            !IsNone16(RecordsTable[0].highestInnings.holder.squad) &&
                RecordsTable[0].highestInnings.runs == 512,
            GroundTable[0].results.played == 4,
            SquadTable[0].results.won == 5 && CountryTable[0].results.lost == 6,
            CurrentSeries.testCount == 2,
            CurrentLeague.kind == 3 && CurrentLeague.round == 4 && SquadTable[0].leagueSlot == 2};
}

void RunResetBox(std::vector<DialogAction> actions) {
    // OK is added here, so callers list only the steps before it.
    actions.push_back(DialogAction::click(kOk));
    Headless().dialogScripts.push_back({"ResetDatabaseBox", std::move(actions)});
    ResetDatabase();
}

TEST_F(DatabaseFileBoxes, EachResetChoiceClearsItsKindOfDataAloneAndSavesTheDatabase) {
    for (int choice = 0; choice < 8; ++choice) {
        SCOPED_TRACE(choice);
        // Filled anew for each choice, since the previous one has cleared a kind and the tables
        // were then reloaded from the file.
        FillWhatResetsClear();
        // Injuries also go with the league, which makes every player fit.
        std::vector<bool> left(8, true);
        left[std::size_t(choice)] = false;
        if (choice == 7) {
            left[1] = false;
        }

        // Choice 5, for example, clicks 205 and must clear the squad and country results and
        // nothing else.
        RunResetBox({DialogAction::click(200 + choice)});

        EXPECT_EQ(KindsLeft(), left);
        // KindsLeft only tells that the morale is no longer 6; this pins the value it is reset to.
        EXPECT_EQ(PlayerTable[0].morale, choice == 0 ? 3 : 6);
        const std::string tables = TableSnapshot();
        // Reading the file back and getting the same tables shows that the reset was saved, not
        // just applied in memory.
        ASSERT_EQ(LoadDatabase(folder / "Test.db"), 1);
        EXPECT_EQ(TableSnapshot(), tables);
    }
    // A cleared league is gone, so the database may be replaced again.
    EXPECT_EQ(CurrentLeague.kind, 0);
    EXPECT_EQ(platform::MenuItemStateOf(1201), platform::MenuItemState::Enabled);
}

TEST_F(DatabaseFileBoxes, ResetEverythingTicksEveryChoice) {
    FillWhatResetsClear();
    RunResetBox({DialogAction::click(208), DialogAction::look([](platform::WindowId box) {
                     for (int id = 200; id <= 207; ++id) {
                         EXPECT_TRUE(platform::IsControlChecked(box, id)) << id;
                     }
                 }),
                 // A tick clicked again is taken back.
                 DialogAction::click(204), DialogAction::click(204), DialogAction::click(204)});
    // 208 ticks all eight. The three further clicks on 204 then untick, tick and untick it, so the
    // ground results alone are left.
    EXPECT_EQ(KindsLeft(),
              (std::vector<bool>{false, false, false, false, true, false, false, false}));
}

TEST_F(DatabaseFileBoxes, AResetThatClearsNothingOrCannotBeSavedChangesNothing) {
    FillWhatResetsClear();
    const std::string file = ReadFileBytes(folder / "Test.db");
    const std::string before = WholeDatabaseSnapshot();
    platform::EnableMenuItem(1001, true);
    platform::EnableMenuItem(1002, true);
    // OK with nothing ticked; the script below ticks a choice but leaves by Cancel. Neither may
    // touch the tables or the file.
    RunResetBox({});
    // Read Data and Write Data go whatever the box did.
    EXPECT_EQ(platform::MenuItemStateOf(1001), platform::MenuItemState::Greyed);
    EXPECT_EQ(platform::MenuItemStateOf(1002), platform::MenuItemState::Greyed);
    Headless().dialogScripts.push_back(
        {"ResetDatabaseBox", {DialogAction::click(200), DialogAction::click(kCancel)}});
    ResetDatabase();
    EXPECT_EQ(WholeDatabaseSnapshot(), before);
    EXPECT_EQ(ReadFileBytes(folder / "Test.db"), file);
    EXPECT_TRUE(Messages().empty());

    DatabasePath = folder / "gone" / "Test.db";
    // A second snapshot, taken with the unusable path in force, for the reset whose save fails
    // after every choice was ticked.
    const std::string unsaved = WholeDatabaseSnapshot();
    RunResetBox({DialogAction::click(208)});
    EXPECT_EQ(WholeDatabaseSnapshot(), unsaved);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Database file could not be created."}));
}

TEST_F(DatabaseFileBoxes, ClearingTheSeriesOffersANewOneAndGreysWhatTheOldOneOffered) {
    // Every item is first put into the opposite of the state expected after the reset, so one that
    // is not updated fails the test.
    for (const int item : {1202, 1203, 1205, 2000}) {
        platform::EnableMenuItem(item, true);
    }
    for (const int item : {1201, 1220, 2002}) {
        platform::EnableMenuItem(item, false);
    }
    RunResetBox({DialogAction::click(206)});
    for (const int item : {1202, 1203, 1205, 2000}) {
        EXPECT_EQ(platform::MenuItemStateOf(item), platform::MenuItemState::Greyed) << item;
    }
    for (const int item : {1201, 1220, 2002}) {
        EXPECT_EQ(platform::MenuItemStateOf(item), platform::MenuItemState::Enabled) << item;
    }
}

// A league of series cleared while it runs leaves nothing of it to play, show or write; between
// its fixtures a new series may start, as the title screen then says.
TEST_F(DatabaseFileBoxes, ClearingARunningLeagueLeavesNothingOfItToPlayOrWrite) {
    // Items that belong to a running league and must all be greyed. 1800 goes the other way and is
    // enabled, so it is checked separately.
    const int leagueItems[] = {1801, 1802, 1803, 1804, 1805, 1806, 1810, 2001};
    const struct {
        const char* when;
        bool lastTestBegun;
    } cases[] = {{"between fixtures", true}, {"before a fixture's Test", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        CurrentLeague.kind = 3;
        // Set to 0 so that the 1 expected below must have been written by the reset.
        LeagueComplete = 0;
        CurrentSeries.testCount = 3;
        // With three Tests in the series, index 2 is the last. A ground of kNone16 marks it as not
        // begun, which means the series is still going on.
        CurrentSeries.tests[2].ground = c.lastTestBegun ? 1 : kNone16;
        for (const int item : leagueItems) {
            platform::EnableMenuItem(item, true);
        }
        for (const int item : {1800, 1201, 1220, 2002}) {
            platform::EnableMenuItem(item, false);
        }

        RunResetBox({DialogAction::click(207)});

        EXPECT_EQ(CurrentLeague.kind, 0);
        EXPECT_EQ(LeagueComplete, 1);
        for (const int item : leagueItems) {
            EXPECT_EQ(platform::MenuItemStateOf(item), platform::MenuItemState::Greyed) << item;
        }
        EXPECT_EQ(platform::MenuItemStateOf(1800), platform::MenuItemState::Enabled);
        // Clearing the league does not clear the series. A new one is offered only if the old one
        // has reached its last Test; otherwise the items stay greyed.
        const platform::MenuItemState newSeries =
            c.lastTestBegun ? platform::MenuItemState::Enabled : platform::MenuItemState::Greyed;
        for (const int item : {1201, 1220, 2002}) {
            EXPECT_EQ(platform::MenuItemStateOf(item), newSeries) << item;
        }
        if (c.lastTestBegun) {
            EXPECT_EQ(TitleScreenPrompt().front(), "Press Ctrl+N to start a new Series.");
        }
    }
}

} // namespace
