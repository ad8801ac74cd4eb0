// The starting conditions set by hand: classes checked as drawn, and recombined on OK.
#include <gtest/gtest.h>

#include <vector>

#include "data/state.h"
#include "engine/test_settings_box.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Runs the box in which the four starting conditions are set by hand and checks the values it
// leaves in Current. A test stores values there, queues a dialog script, calls RunTestSettingsBox
// and reads the values back. The script must be queued first, because its clicks and looks are
// carried out while the box is open. Each value is shown as a class, one button of a group, and
// the place within the class is not shown but has to survive OK.
struct StartingConditions {
    int pitch;
    int bounce;
    int outfield;
    int weather;
    friend bool operator==(const StartingConditions&, const StartingConditions&) = default;
};

void SetStartingConditions(const StartingConditions& values) {
    Current.pitch = std::uint16_t(values.pitch);
    Current.bounce = std::uint16_t(values.bounce);
    Current.outfield = std::uint16_t(values.outfield);
    Current.weather = std::uint16_t(values.weather);
}

StartingConditions CurrentStartingConditions() {
    return {Current.pitch, Current.bounce, Current.outfield, Current.weather};
}

// The checked button of each group.
std::vector<int> CheckedButtons(WindowId box) {
    std::vector<int> checked;
    // Button ranges of pitch, bounce, outfield and weather: five classes for the first three, nine
    // for the weather. The numbers come back in this order, so a full answer has four entries, one
    // per group.
    for (const auto& [first, last] : {std::pair{100, 104}, {200, 204}, {300, 304}, {400, 408}}) {
        for (int id = first; id <= last; ++id) {
            if (platform::IsControlChecked(box, id)) {
                checked.push_back(id);
            }
        }
    }
    return checked;
}

class TestSettingsBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }
};

struct UnchangedCase {
    StartingConditions values;
    std::vector<int> checked;
};

// Opening the box and pressing OK must not round a value to its class, so the cases include both
// ends of the classes.
TEST_F(TestSettingsBox, OkWithoutAChangeKeepsEveryValue) {
    // Pitch classes are 150 wide, bounce and outfield 100, weather 5. So 675 is pitch class 4,
    // button 104, and a weather of 37 is class 7, button 407. 149 is still pitch class 0 and 150
    // already class 1. A pitch of 800 would be class 5, so it is shown as 4, yet OK keeps it at
    // 800.
    const UnchangedCase cases[] = {
        {{675, 450, 250, 37}, {104, 204, 302, 407}},
        {{0, 0, 0, 0}, {100, 200, 300, 400}},
        {{149, 99, 499, 44}, {100, 200, 304, 408}},
        {{150, 100, 100, 5}, {101, 201, 301, 401}},
        // Values past the last class are counted in it and kept.
        {{800, 560, 520, 49}, {104, 204, 304, 408}},
    };
    for (const UnchangedCase& c : cases) {
        SCOPED_TRACE(c.values.pitch);
        SetStartingConditions(c.values);
        std::vector<int> checked;
        bool focusOnOk = false;
        Headless().dialogScripts.push_back({"TestSettingsBox",
                                            {DialogAction::look([&](WindowId box) {
                                                 checked = CheckedButtons(box);
                                                 focusOnOk = Headless().focusedControl ==
                                                             platform::ControlWindow(box, 150);
                                             }),
                                             DialogAction::click(150)}});
        RunTestSettingsBox();
        EXPECT_EQ(checked, c.checked);
        EXPECT_TRUE(focusOnOk);
        EXPECT_EQ(CurrentStartingConditions(), c.values);
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

// The second click in the pitch group replaces the first, so 103 alone stays checked there.
TEST_F(TestSettingsBox, OkMovesEachValueToTheCheckedClassKeepingItsPlaceInTheClass) {
    SetStartingConditions({80, 120, 250, 37});
    std::vector<int> checked;
    Headless().dialogScripts.push_back(
        {"TestSettingsBox",
         {DialogAction::click(102), DialogAction::click(103), DialogAction::click(200),
          DialogAction::click(304), DialogAction::click(400),
          DialogAction::look([&](WindowId box) { checked = CheckedButtons(box); }),
          DialogAction::click(150)}});
    RunTestSettingsBox();
    EXPECT_EQ(checked, (std::vector<int>{103, 200, 304, 400}));
    // The place in the old class is added to the start of the new one. Pitch 80 goes to class 3:
    // 450 + 80 = 530. Bounce 120 is 20 into its class, and class 0 gives 20. Outfield 250 is 50
    // in, and class 4 gives 450. Weather 37 is 2 in, and class 0 gives 2.
    EXPECT_EQ(CurrentStartingConditions(), (StartingConditions{530, 20, 450, 2}));
}

TEST_F(TestSettingsBox, CancelOrClosingLeavesTheValuesAsDrawn) {
    // Both ways out come after two changed groups, so there is something to discard: neither
    // button 151 nor closing the window may store the new classes.
    for (const DialogAction& leave : {DialogAction::click(151), DialogAction::close()}) {
        SetStartingConditions({80, 120, 250, 37});
        Headless().dialogScripts.push_back(
            {"TestSettingsBox", {DialogAction::click(104), DialogAction::click(408), leave}});
        RunTestSettingsBox();
        EXPECT_EQ(CurrentStartingConditions(), (StartingConditions{80, 120, 250, 37}));
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
