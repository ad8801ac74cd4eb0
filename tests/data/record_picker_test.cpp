// The squad and ground pickers: the named records by name, the preselected one, stepping through
// the list, and what OK and closing give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ground_picker.h"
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

class RecordPicker : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSetupTables();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }

    // Runs the picker with the actions and gives its result and every entry it showed.
    template <class Run>
    std::uint16_t Pick(const char* box, Run run, std::vector<DialogAction> actions,
                       std::vector<std::string>& shown) {
        std::vector<DialogAction> script;
        const auto note = DialogAction::look(
            [&shown](WindowId dialog) { shown.push_back(platform::ControlText(dialog, 200)); });
        script.push_back(note);
        for (DialogAction& action : actions) {
            const bool scrolls = action.kind == DialogAction::Kind::Scroll;
            script.push_back(std::move(action));
            if (scrolls) {
                script.push_back(note);
            }
        }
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
    EXPECT_EQ(order, (std::vector<int>{2, 5, 0, 3, 4, 1}));
}

TEST_F(RecordPicker, TheSquadPickerListsTheNamedSquadsByNameFromThePreselectedOne) {
    struct Case {
        std::uint16_t argument;
        std::vector<DialogAction> actions;
        std::vector<std::string> shown;
        std::uint16_t picked;
    };
    const auto right = DialogAction::scroll(201, platform::kScrollLineRight);
    const auto left = DialogAction::scroll(201, platform::kScrollLineLeft);
    const Case cases[] = {
        {3, {DialogAction::click(150)}, {"Westholm"}, 3},
        {0, {right, right, DialogAction::click(150)}, {"Northland", "Southby", "Westholm"}, 3},
        {2, {left, DialogAction::click(150)}, {"Eastmark", "Eastmark"}, 2},
        {0,
         {DialogAction::scroll(201, platform::kScrollPageRight), DialogAction::click(150)},
         {"Northland", "Westholm"},
         3},
        {0,
         {DialogAction::scroll(201, platform::kScrollThumbReleased, 2), DialogAction::click(150)},
         {"Northland", "Southby"},
         4},
        {4,
         {DialogAction::scroll(201, platform::kScrollLeftEnd), DialogAction::click(150)},
         {"Southby", "Eastmark"},
         2},
        {1, {DialogAction::click(150)}, {"Eastmark"}, 2},
        {65535, {DialogAction::click(150)}, {"Eastmark"}, 2},
        {3, {DialogAction::close()}, {"Westholm"}, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "argument " << c.argument << ", picked " << c.picked);
        std::vector<std::string> shown;
        const std::uint16_t picked = Pick(
            "GetSquadBox", [&c] { return RunGetSquadBox(c.argument); }, c.actions, shown);
        EXPECT_EQ(picked, c.picked);
        EXPECT_EQ(shown, c.shown);
        Headless().reset();
        SetUp();
    }
}

TEST_F(RecordPicker, TheNeverInATestFilterListsOnlyRecordsWithoutTests) {
    SquadTable[2].results.played = 1;
    SquadTable[3].results.played = 4;
    GroundTable[3].results.played = 2;
    std::vector<std::string> shown;
    const auto end = DialogAction::scroll(201, platform::kScrollRightEnd);
    EXPECT_EQ(Pick(
                  "GetSquadBox", [] { return RunGetSquadBox(kNeverInTestFilter); },
                  {end, DialogAction::click(150)}, shown),
              4);
    EXPECT_EQ(shown, (std::vector<std::string>{"Northland", "Southby"}));
    shown.clear();
    EXPECT_EQ(Pick(
                  "GetGroundBox", [] { return RunGetGroundBox(kNeverInTestFilter); },
                  {DialogAction::scroll(201, platform::kScrollLineRight), DialogAction::click(150)},
                  shown),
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
    EXPECT_EQ(shown, std::vector<std::string>{""});
}

} // namespace
