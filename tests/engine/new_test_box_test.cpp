// The box that announces a Test, and the players' recovery from tiredness at its breaks.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/new_test_box.h"
#include "engine/tiredness.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Runs the box's dialog procedure on the headless back end, where a queued script plays the user,
// and checks tiredness recovery as plain arithmetic on the shared match state. Each box test
// begins from a fresh match with a main window, a ground name, two controllers and a test index,
// because the box takes its texts from that state. A script is queued before its dialog runs, and
// anything in it that went wrong is looked for afterwards in scriptFaults.
class NewTestBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {100, 50, 740, 530}, {0, 128, 0}, "", nullptr});
        SetTextField(GroundTable[0].name, "Harbour Oval");
        SetTextField(CurrentSeries.controllerName[0], "Computer");
        SetTextField(CurrentSeries.controllerName[1], "Jo Marsh");
        // Counts from zero, so 1 is announced as the "2nd Test".
        Current.testIndex = 1;
    }
};

TEST_F(NewTestBox, ShowsTheTestTheSquadsAndTheirControllersWithReadyHidden) {
    Headless().dialogScripts.push_back(
        {"NewTestBox",
         {DialogAction::look([](WindowId box) {
              EXPECT_EQ(platform::WindowText(box), "2nd Test - Harbour Oval");
              EXPECT_EQ(platform::ControlText(box, 100), "Computer");
              EXPECT_EQ(platform::ControlText(box, 101), "Northland");
              EXPECT_EQ(platform::ControlText(box, 102), "Jo Marsh");
              EXPECT_EQ(platform::ControlText(box, 103), "Southland");
              // Hidden and disabled are separate states, so both are checked.
              EXPECT_FALSE(platform::IsControlVisible(box, 203));
              EXPECT_FALSE(platform::IsControlEnabled(box, 203));
              EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, 150));
              const platform::Rect rect = platform::WindowRectangle(box);
              // The box is centred on the main window: (100 + 740) / 2 = 420 across and (50 + 530)
              // / 2 = 290 down.
              EXPECT_EQ(rect.left + rect.width() / 2, 420);
              EXPECT_EQ(rect.top + rect.height() / 2, 290);
          }),
          DialogAction::click(150)}});
    RunNewTestBox();
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"NewTestBox"}));
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(NewTestBox, OkEndsItWithOneAndClosingWithZero) {
    Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::click(150)}});
    EXPECT_EQ(platform::RunDialog("NewTestBox", NewTestBoxProc), 1);
    Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::close()}});
    EXPECT_EQ(platform::RunDialog("NewTestBox", NewTestBoxProc), 0);
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST(RecoverTiredness, LowersEveryCounterOfBothSidesButNotBelowZero) {
    struct Case {
        int before;
        int n;
        int after;
    };
    // The result stops at zero: 5 less 8 would wrap to 65533 in 16 bits. The last case shows that
    // a counter above 32767 is still a large count, not a negative one.
    const Case cases[] = {{10, 8, 2}, {8, 8, 0}, {5, 8, 0}, {0, 4, 0}, {65535, 2, 65533}};
    for (const Case& c : cases) {
        // Both sides are filled again for each case, as the recovery changes the counters in
        // place.
        for (int position = 0; position < 11; ++position) {
            Current.tiredness[position][0] = std::uint16_t(c.before);
            Current.tiredness[position][1] = std::uint16_t(c.before);
        }
        RecoverTiredness(std::uint16_t(c.n));
        for (int position = 0; position < 11; ++position) {
            EXPECT_EQ(Current.tiredness[position][0], c.after) << c.before << " " << c.n;
            EXPECT_EQ(Current.tiredness[position][1], c.after) << c.before << " " << c.n;
        }
    }
}

} // namespace
