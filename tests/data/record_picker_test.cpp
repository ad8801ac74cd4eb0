// The squad, ground and player pickers: the named records by name, the preselected one, choosing
// by click and by typing, and what OK, a double click and closing give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ground_picker.h"
#include "data/player_picker.h"
#include "data/record_picker.h"
#include "data/squad_picker.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Drives the picker dialogs through scripted actions and checks both the returned index and the
// entry selected at each stage. SetUp builds the tables and the main window; Pick then queues a
// script for the named box, runs the picker and collects the selected texts from list 200. Control
// 150 is OK, and 65535 is the result when nothing is picked. The tests alter the global tables
// before calling Pick, since the pickers read their entries from there.
class RecordPicker : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSetupTables();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }

    // Runs the picker with the actions and gives its result and the entry chosen as it opened
    // and after each choice or typing.
    template <class Run>
    std::uint16_t Pick(const char* box, Run run, std::vector<DialogAction> actions,
                       std::vector<std::string>& shown) {
        std::vector<DialogAction> script;
        // Captures shown by reference, so the caller's vector must outlive the run. The same look
        // is reused for the opening state and after each choice.
        const auto note = DialogAction::look([&shown](WindowId dialog) {
            shown.push_back(
                platform::ListItemText(dialog, 200, platform::SelectedListItem(dialog, 200)));
        });
        script.push_back(note);
        for (DialogAction& action : actions) {
            // The kind is read before the action is moved into the script. Clicks, double clicks
            // and closing get no look after them, so shown gains one text at opening plus one per
            // Select or SetText.
            const bool chooses = action.kind == DialogAction::Kind::Select ||
                                 action.kind == DialogAction::Kind::SetText;
            script.push_back(std::move(action));
            if (chooses) {
                script.push_back(note);
            }
        }
        // The script has to be queued before run, which opens the box that consumes it.
        Headless().dialogScripts.push_back({box, std::move(script)});
        const std::uint16_t picked = run();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return picked;
    }
};

TEST(RecordPickerEntries, SortByNameBytesKeepingTheOrderOfEqualNames) {
    std::vector<PickerEntry> entries = {{"Zeta", 0}, {"\xC9lan", 1}, {"Alpha", 2},
                                        {"Zeta", 3}, {"alpha", 4},   {"Alpha", 5}};
    SortPickerEntries(entries);
    std::vector<int> order;
    for (const PickerEntry& entry : entries) {
        order.push_back(entry.index);
    }
    // Bytes compare as unsigned and case counts: 'Z' comes before 'a', and 0xC9 comes last. Equal
    // names keep their input order, so Alpha gives 2 then 5 and Zeta 0 then 3.
    EXPECT_EQ(order, (std::vector<int>{2, 5, 0, 3, 4, 1}));
}

TEST_F(RecordPicker, TheSquadPickerListsTheNamedSquadsByNameFromThePreselectedOne) {
    struct Case {
        std::uint16_t argument;
        std::vector<DialogAction> actions;
        std::vector<std::string> shown;
        std::uint16_t picked;
    };
    const auto ok = DialogAction::click(150);
    // By name: Eastmark 2, Northland 0, Southby 4, Westholm 3; slot 1 has no name.
    const Case cases[] = {
        {3, {ok}, {"Westholm"}, 3},
        {0, {DialogAction::select(200, 2), ok}, {"Northland", "Southby"}, 4},
        {2, {DialogAction::type(200, "wE"), ok}, {"Eastmark", "Westholm"}, 3},
        {0, {DialogAction::type(200, "No one"), ok}, {"Northland", "Northland"}, 0},
        {0,
         {DialogAction::type(200, "s"), DialogAction::doubleClick(200)},
         {"Northland", "Southby"},
         4},
        {1, {ok}, {"Eastmark"}, 2},
        {65535, {ok}, {"Eastmark"}, 2},
        {3, {DialogAction::close()}, {"Westholm"}, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "argument " << c.argument << ", picked " << c.picked);
        std::vector<std::string> shown;
        const std::uint16_t picked = Pick(
            "GetSquadBox", [&c] { return RunGetSquadBox(c.argument); }, c.actions, shown);
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(shown, c.shown);
        // Clears the headless state, then rebuilds tables and window, so that no case starts from
        // what the last one left.
        Headless().reset();
        SetUp();
    }
}

TEST_F(RecordPicker, TheNeverInATestFilterListsOnlyRecordsWithoutTests) {
    // Squads 2 and 3 drop out, leaving Northland (0) and Southby (4), so row 1 must give index 4
    // and not its row number.
    SquadTable[2].results.played = 1;
    SquadTable[3].results.played = 4;
    GroundTable[3].results.played = 2;
    std::vector<std::string> shown;
    EXPECT_EQ(Pick(
                  "GetSquadBox", [] { return RunGetSquadBox(kNeverInTestFilter); },
                  {DialogAction::select(200, 1), DialogAction::click(150)}, shown),
              4);
    EXPECT_EQ(shown, (std::vector<std::string>{"Northland", "Southby"}));
    shown.clear();
    EXPECT_EQ(Pick(
                  "GetGroundBox", [] { return RunGetGroundBox(kNeverInTestFilter); },
                  {DialogAction::select(200, 1), DialogAction::click(150)}, shown),
              5);
    EXPECT_EQ(shown, (std::vector<std::string>{"Bay", "Green"}));
}

TEST_F(RecordPicker, AnEmptyListGivesNoneAtOk) {
    for (int g = 0; g < kSetupGrounds; ++g) {
        SetTextField(GroundTable[g].name, "");
    }
    std::vector<std::string> shown;
    EXPECT_EQ(
        Pick(
            "GetGroundBox", [] { return RunGetGroundBox(0); }, {DialogAction::click(150)}, shown),
        65535);
    // The opening look still records one text, empty because no row is selected.
    EXPECT_EQ(shown, std::vector<std::string>{""});
}

TEST_F(RecordPicker, ThePlayerPickerSortsBySurnameThenInitialsWithTheirEntryTexts) {
    const struct {
        const char* surname;
        const char* initials;
        int tests;
    } players[] = {{"Smith", "J.", 0}, {"Abel", "", 3},       {"Smith", "", 0},
                   {"", "X.", 0},      {"Smithers", "A.", 0}, {"Smith", "A.", 2}};
    // Blanks the players the fixture made, so that only the six below can be listed.
    for (int p = 0; p < TableCounts.players; ++p) {
        SetTextField(PlayerTable[p].surname, "");
        SetTextField(PlayerTable[p].initials, "");
    }
    for (int p = 0; p < 6; ++p) {
        SetTextField(PlayerTable[p].surname, players[p].surname);
        SetTextField(PlayerTable[p].initials, players[p].initials);
        PlayerTable[p].career.batting.tests = std::uint16_t(players[p].tests);
    }
    std::vector<std::string> all;
    for (const PickerEntry& entry : PlayerListEntries(0)) {
        all.push_back(entry.name + "=" + std::to_string(entry.index));
    }
    // Player 3 has initials but no surname and is left out. A comma sorts before a letter, so both
    // "Smith, ..." entries precede "Smithers, A.", and plain "Smith" precedes them.
    EXPECT_EQ(all, (std::vector<std::string>{"Abel=1", "Smith=2", "Smith, A.=5", "Smith, J.=0",
                                             "Smithers, A.=4"}));
    std::vector<std::string> shown;
    EXPECT_EQ(Pick(
                  "GetPlayerBox", [] { return RunGetPlayerBox(kNeverInTestFilter); },
                  {DialogAction::type(200, "smith,"), DialogAction::click(150)}, shown),
              0);
    // The filter removes Abel and "Smith, A.", who have Tests. The typed comma then passes over
    // plain "Smith" and reaches "Smith, J.", player 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"Smith", "Smith, J."}));
    // Now all six have a Test, the filter leaves no entry, and OK gives 65535.
    for (int p = 0; p < 6; ++p) {
        PlayerTable[p].career.batting.tests = 1;
    }
    EXPECT_EQ(Pick(
                  "GetPlayerBox", [] { return RunGetPlayerBox(kNeverInTestFilter); },
                  {DialogAction::click(150)}, shown),
              65535);
}

} // namespace
