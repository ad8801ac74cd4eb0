// The Options boxes and their commands on the headless back end: what each box shows, what its
// OK stores, what it refuses, what Cancel keeps, and the option file written after it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/options_boxes.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// OK and Cancel have the same control numbers in each of the five boxes scripted here.
constexpr int kOk = 150;
constexpr int kCancel = 151;

// Copies the raw bytes of the record, so one comparison covers the whole of it, including fields
// that a test does not name. The command tests compare the same form with the bytes of the option
// file, which is therefore an exact image of the record.
std::string Bytes(const OptionData& options) {
    return std::string(reinterpret_cast<const char*>(&options), sizeof options);
}

class OptionsBoxes : public ::testing::Test {
  protected:
    // The config home has to point at the temporary folder before a command runs, since the
    // commands write the option file below it. Options is a global, so each test starts by putting
    // its defaults back.
    void SetUp() override {
        folder.useAsConfigHome();
        SetDefaultOptions(Options);
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }

    std::filesystem::path optionFile() const { return folder / "zovurid" / "OPTION.DAT"; }

    // Runs the script in the named box.
    static void Script(const char* box, std::vector<DialogAction> actions) {
        // Only queues the script; it is played when the box of that name opens. It has to be
        // called before the Run function or menu command that opens the box.
        Headless().dialogScripts.push_back({box, std::move(actions)});
    }

    // An empty queue proves that the expected box really opened and took its script. The fault
    // list shows whether the steps could be carried out, and the first fault becomes the failure
    // text.
    static void ExpectScriptFollowed() {
        EXPECT_TRUE(Headless().dialogScripts.empty());
        EXPECT_TRUE(Headless().scriptFaults.empty())
            << (Headless().scriptFaults.empty() ? "" : Headless().scriptFaults[0]);
    }

    // Belongs to the fixture, so each test writes its option file into a folder of its own.
    TempFolder folder;
};

// A series whose last Test is not decided; with a time of day from 800 its Test is being played.
void SeriesUnderWay(int timeOfDay) {
    // Test 0 has a winner and Test 1 does not, which leaves the series open. These are globals, so
    // the values last until something sets them again.
    CurrentSeries.testCount = 2;
    CurrentSeries.tests[0].winner = 1;
    // 65535 marks a Test without a result. Any decided value ends the series, as the game box test
    // does by storing 0 here.
    CurrentSeries.tests[1].winner = 65535;
    Current.timeOfDay = std::uint16_t(timeOfDay);
}

// The map is walked in rising control number, so the edits are filled from 200 upwards whatever
// order the case lists them in. An edit that is not in the map keeps the text the box gave it.
std::vector<DialogAction> TypeMatchValues(const std::map<int, std::string>& texts) {
    std::vector<DialogAction> actions;
    for (const auto& [id, text] : texts) {
        actions.push_back(DialogAction::type(id, text));
    }
    return actions;
}

// Texts holds only the edits that a case changes; the others keep valid defaults, so the message
// can come only from the listed values.
struct RefusedCase {
    const char* name;
    std::map<int, std::string> texts;
    const char* message;
};

// Two passes decide which message appears. The first looks for a missing number in all edits, so
// days of 0 with a blank follow-on reports the follow-on. The second checks ranges from 200
// upwards, so days of 12 with a wide of 9 reports the days. Text that does not read as an unsigned
// number, such as "abc" or "-1", counts as not entered.
TEST_F(OptionsBoxes, TheMatchBoxRefusesAMissingOrOutOfRangeValueAndStoresNothing) {
    const RefusedCase cases[] = {
        {"no days", {{200, "0"}}, "Invalid Number of Days entered."},
        {"eleven days", {{200, "11"}}, "Invalid Number of Days entered."},
        {"an empty days edit", {{200, ""}}, "Number of Days not entered."},
        {"five overs", {{201, "5"}}, "Invalid Minimum Overs per Day entered."},
        {"121 overs", {{201, "121"}}, "Invalid Minimum Overs per Day entered."},
        {"follow-on of 4", {{202, "4"}}, "Invalid Runs required to enfore Follow-on entered."},
        {"follow-on of 301", {{202, "301"}}, "Invalid Runs required to enfore Follow-on entered."},
        {"an empty follow-on after an invalid number of days",
         {{200, "0"}, {202, " "}},
         "Runs requred to enfore Follow-on not entered."},
        {"a new ball after 3 overs",
         {{203, "3"}},
         "Invalid Number of Overs before New Day entered."},
        {"a new ball never", {{203, "abc"}}, "Number of Overs before New Ball not entered."},
        {"three runs a no-ball", {{204, "3"}}, "Invalid Number of Runs for a No Ball entered."},
        {"a negative no-ball", {{204, "-1"}}, "Number of Runs for a No Ball not entered."},
        {"three runs a wide", {{205, "3"}}, "Invalid Number of Runs for a Wide entered."},
        {"no wide runs entered", {{205, ""}}, "Number of Runs for a Wide not entered."},
        {"an invalid days before an invalid wide",
         {{200, "12"}, {205, "9"}},
         "Invalid Number of Days entered."},
        // Values that a 16-bit number would wrap into the range are refused.
        {"65537 days", {{200, "65537"}}, "Invalid Number of Days entered."},
        {"follow-on of 65736",
         {{202, "65736"}},
         "Invalid Runs required to enfore Follow-on entered."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boxes recorded by the case before, so that the count of one below is this
        // case's own message.
        Headless().reset();
        SetDefaultOptions(Options);
        // Taken after the defaults are set and before the box opens, so any byte that a refused OK
        // stores shows up as a difference.
        const std::string before = Bytes(Options);
        std::vector<DialogAction> actions = TypeMatchValues(c.texts);
        // Changes a switch as well as the numbers. A box that stored its switches before checking
        // its edits would then be caught by the byte comparison.
        actions.push_back(DialogAction::click(207));
        actions.push_back(DialogAction::click(kOk));
        // The box stays open after the message: only Cancel ends it.
        actions.push_back(DialogAction::click(kCancel));
        Script("OptionsMatchBox", actions);
        // The result is -1 because Cancel is what ends the box; the refused OK gives no result of
        // its own.
        EXPECT_EQ(RunOptionsMatchBox(), -1);
        ExpectScriptFollowed();
        // Stops the test here if no box was shown, because the next lines read element 0.
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.message);
        EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Warning");
        EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::None);
        EXPECT_EQ(Bytes(Options), before);
    }
}

TEST_F(OptionsBoxes, TheMatchBoxShowsTheLawsAndStoresTheValuesAndSwitchesEntered) {
    // Bit 0x100 belongs to neither switch. It is gone from the expected result, so OK builds the
    // whole word from the two check boxes instead of changing bits in the old one.
    Options.matchBits = kExtrasInBowlerAnalysis | 0x100;
    std::vector<std::string> shown;
    Script("OptionsMatchBox",
           {DialogAction::look([&shown](WindowId box) {
                for (int id = 200; id <= 205; ++id) {
                    shown.push_back(platform::ControlText(box, id));
                    EXPECT_TRUE(platform::IsControlEnabled(box, id));
                }
                EXPECT_TRUE(platform::IsControlChecked(box, 206));
                EXPECT_FALSE(platform::IsControlChecked(box, 207));
                // The box opens with the focus on OK, not on the first edit.
                EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, kOk));
            }),
            DialogAction::type(200, "4"), DialogAction::type(201, " 100 "),
            DialogAction::type(202, "150"), DialogAction::type(203, "85"),
            DialogAction::type(204, "2"), DialogAction::type(205, "0"), DialogAction::click(206),
            DialogAction::click(207), DialogAction::click(kOk)});
    // The typed values also cover two edge cases: " 100 " is stored as 100, so blanks around a
    // number are ignored, and 0 is an allowed number of runs for a wide.
    EXPECT_EQ(RunOptionsMatchBox(), 1);
    ExpectScriptFollowed();
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "90", "200", "80", "1", "1"}));
    EXPECT_TRUE(Headless().shownBoxes.empty());
    // EXPECT_EQ takes its arguments by reference, so the checks use plain copies instead of
    // binding to fields of the option record.
    const int days = Options.testDays, overs = Options.oversPerDay, followOn = Options.followOnRuns,
              newBall = Options.oversBeforeNewBall, noBall = Options.noBallRuns,
              wide = Options.wideRuns;
    const std::uint32_t bits = Options.matchBits;
    EXPECT_EQ(days, 4);
    EXPECT_EQ(overs, 100);
    EXPECT_EQ(followOn, 150);
    EXPECT_EQ(newBall, 85);
    EXPECT_EQ(noBall, 2);
    EXPECT_EQ(wide, 0);
    // Control 206 was clicked off and 207 on, so only the bit of 207 is left.
    EXPECT_EQ(bits, std::uint32_t(kNoBallRunAddedToRuns));
}

TEST_F(OptionsBoxes, TheMatchBoxKeepsTheLawsOfALiveTestAndStillTakesItsSwitches) {
    // 1130 is past 800, so the undecided second Test counts as being played and the six law edits
    // are locked.
    SeriesUnderWay(1130);
    // Differs from the default of 5, so the check below can tell a kept value from one that was
    // reset to its default.
    Options.testDays = 3;
    Script("OptionsMatchBox", {DialogAction::look([](WindowId box) {
                                   for (int id = 200; id <= 205; ++id) {
                                       EXPECT_FALSE(platform::IsControlEnabled(box, id)) << id;
                                   }
                                   EXPECT_TRUE(platform::IsControlEnabled(box, 206));
                                   EXPECT_TRUE(platform::IsControlEnabled(box, 207));
                               }),
                               DialogAction::click(207), DialogAction::click(kOk)});
    EXPECT_EQ(RunOptionsMatchBox(), 1);
    ExpectScriptFollowed();
    const int days = Options.testDays, overs = Options.oversPerDay;
    const std::uint32_t bits = Options.matchBits;
    EXPECT_EQ(days, 3);
    EXPECT_EQ(overs, 90);
    // The bit for 206 was already on by default and the click on 207 adds the second one. Locking
    // the edits does not stop OK from storing the switches.
    EXPECT_EQ(bits, std::uint32_t(kExtrasInBowlerAnalysis | kNoBallRunAddedToRuns));
}

// The numbers stored and loweredTo are resolution choices, where choice n is button 200 + n. The
// disabled list holds control numbers.
struct ScreenCase {
    platform::Size screen;
    int stored;
    int loweredTo;
    std::vector<int> disabled;
};

// Opening the box writes the lowered choice into Options at once, while the button of the old
// choice stays checked even when disabled. With 5 stored on a 1024 x 768 screen, Options holds 3
// while the box is open; OK then stores the checked 5 again, and Cancel leaves 3.
TEST_F(OptionsBoxes, TheDisplayBoxLowersAResolutionTheScreenCannotShowButKeepsItChecked) {
    // Both dimensions have to fit. A 1280 x 800 screen is wide enough for the 1152 x 864 of button
    // 204 but not high enough, so 204 is disabled.
    const ScreenCase cases[] = {
        {{1024, 768}, 5, 3, {204, 205}},          {{800, 600}, 5, 2, {203, 204, 205}},
        {{640, 480}, 4, 1, {202, 203, 204, 205}}, {{1280, 1024}, 5, 5, {}},
        {{1280, 800}, 3, 3, {204, 205}},          {{1024, 768}, 2, 2, {204, 205}},
    };
    for (const ScreenCase& c : cases) {
        // Each case runs with both buttons, because they end with different values whenever the
        // choice was lowered.
        for (const int button : {kOk, kCancel}) {
            SCOPED_TRACE(testing::Message() << c.screen.width << " x " << c.screen.height
                                            << ", stored " << c.stored << ", button " << button);
            Headless().reset();
            Headless().screen = c.screen;
            Options.resolution = std::uint16_t(c.stored);
            // No valid choice is -1, so the check below also fails if the look step never ran.
            int loweredAtOnce = -1;
            Script("OptionsDisplayBox",
                   {DialogAction::look([&](WindowId box) {
                        loweredAtOnce = Options.resolution;
                        std::vector<int> disabled;
                        for (int id = 200; id <= 205; ++id) {
                            if (!platform::IsControlEnabled(box, id)) {
                                disabled.push_back(id);
                            }
                            // Checks the whole group, so exactly one button may be on, and it is
                            // the one stored before the lowering.
                            EXPECT_EQ(platform::IsControlChecked(box, id), id == 200 + c.stored)
                                << id;
                        }
                        EXPECT_EQ(disabled, c.disabled);
                    }),
                    DialogAction::click(button)});
            EXPECT_EQ(RunOptionsDisplayBox(), button == kOk ? 1 : -1);
            ExpectScriptFollowed();
            EXPECT_EQ(loweredAtOnce, c.loweredTo);
            const int resolution = Options.resolution;
            EXPECT_EQ(resolution, button == kOk ? c.stored : c.loweredTo);
        }
    }
}

// Check boxes 100 to 113 stand for bits 0 to 13. Clearing 103 and 113 turns 0x3FFF into 0x1FF7,
// and the two clicks on 100 cancel out. The aggression bit has no check box here, so OK has to
// carry it over from the old value.
TEST_F(OptionsBoxes, TheDisplayBoxStoresTheCheckedMessagesAndKeepsTheAggressionBit) {
    // One value has the bits above 13 set and the other has them clear, so the aggression bit is
    // seen to be kept in both states and not simply set.
    for (const std::uint16_t stored : {std::uint16_t(0xFFFF), std::uint16_t(0x3FFF)}) {
        SCOPED_TRACE(stored);
        Options.messageBits = stored;
        Script("OptionsDisplayBox",
               {DialogAction::look([stored](WindowId box) {
                    for (int id = 100; id <= 113; ++id) {
                        EXPECT_TRUE(platform::IsControlChecked(box, id));
                    }
                    EXPECT_EQ(stored & 0x3FFF, 0x3FFF);
                }),
                DialogAction::click(103), DialogAction::click(113), DialogAction::click(100),
                DialogAction::click(100), DialogAction::click(kOk)});
        EXPECT_EQ(RunOptionsDisplayBox(), 1);
        ExpectScriptFollowed();
        const int bits = Options.messageBits;
        EXPECT_EQ(bits, (0x3FFF & ~(1 << 3) & ~(1 << 13)) | (stored & kNoAutomaticAggressionBoxes));
    }
}

// The resolution is the choice stored after OK; width and height are the layout that follows from
// it.
struct LayoutCase {
    int button;
    platform::Size screen;
    int resolution;
    int width;
    int height;
};

// Choice 0 takes its layout from the screen: the widest listed width that fits, with a height no
// greater than the screen's. At 1100 x 700 that gives 1024 wide, and 700 high instead of 768.
TEST_F(OptionsBoxes, TheDisplayBoxSetsTheLayoutOfTheCheckedResolution) {
    const LayoutCase cases[] = {
        {201, {1280, 1024}, 1, 640, 480},
        {202, {1280, 1024}, 2, 800, 600},
        {203, {1280, 1024}, 3, 1024, 768},
        {204, {1280, 1024}, 4, 1152, 864},
        {205, {1600, 1200}, 5, 1280, 1024},
        {200, {1600, 1200}, 0, 1280, 1024},
        {200, {1024, 768}, 0, 1024, 768},
        // A screen between the layout widths is laid out at the width below it.
        {200, {1100, 700}, 0, 1024, 700},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.button);
        Headless().screen = c.screen;
        Options.resolution = 3;
        Script("OptionsDisplayBox", {DialogAction::click(c.button), DialogAction::click(kOk)});
        EXPECT_EQ(RunOptionsDisplayBox(), 1);
        ExpectScriptFollowed();
        const int resolution = Options.resolution;
        EXPECT_EQ(resolution, c.resolution);
        // The box itself sets the layout globals on OK, since no menu command runs in this test.
        EXPECT_EQ(LayoutWidth, c.width);
        EXPECT_EQ(LayoutHeight, c.height);
    }
}

// Bar is the control number, 100 to 103, and start is the value stored before the box opens.
struct ScrollCase {
    const char* name;
    int bar;
    int start;
    DialogAction scroll;
    int expected;
};

// A line moves by 1 and a page by 5, and the result is held within 0 and 10: a page left from 3
// gives 0, and a page right from 6 gives 10. Dragging the thumb moves nothing; only its release
// takes the new position, so 14 becomes 10.
TEST_F(OptionsBoxes, TheAggressionBarsMoveByLinesAndPagesWithinNoughtToTen) {
    const ScrollCase cases[] = {
        {"a line left", 100, 5, DialogAction::scroll(100, platform::kScrollLineLeft), 4},
        {"a line left at 0", 101, 0, DialogAction::scroll(101, platform::kScrollLineLeft), 0},
        {"a line right", 102, 9, DialogAction::scroll(102, platform::kScrollLineRight), 10},
        {"a line right at 10", 103, 10, DialogAction::scroll(103, platform::kScrollLineRight), 10},
        {"a page left", 100, 7, DialogAction::scroll(100, platform::kScrollPageLeft), 2},
        {"a page left from 3", 101, 3, DialogAction::scroll(101, platform::kScrollPageLeft), 0},
        {"a page right from 6", 102, 6, DialogAction::scroll(102, platform::kScrollPageRight), 10},
        {"the thumb released", 103, 2, DialogAction::scroll(103, platform::kScrollThumbReleased, 8),
         8},
        {"the thumb dragged", 100, 2, DialogAction::scroll(100, platform::kScrollThumbDragging, 8),
         2},
        {"the thumb released past the end", 101, 2,
         DialogAction::scroll(101, platform::kScrollThumbReleased, 14), 10},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultOptions(Options);
        // The order has to match the bars, because the field for a bar is found as its control
        // number minus 100.
        std::uint8_t* fields[] = {&Options.teamBattingAggression, &Options.teamBowlingAggression,
                                  &Options.playerBattingAggression,
                                  &Options.playerBowlingAggression};
        *fields[c.bar - 100] = std::uint8_t(c.start);
        int position = -1;
        // The position is read after the scroll and before OK, so the bar on screen is checked
        // apart from the value stored.
        Script("OptionsAggressionBox", {c.scroll, DialogAction::look([&](WindowId box) {
                                            position = platform::ScrollPosition(box, c.bar);
                                        }),
                                        DialogAction::click(kOk)});
        EXPECT_EQ(RunOptionsAggressionBox(), 1);
        ExpectScriptFollowed();
        EXPECT_EQ(position, c.expected);
        for (int bar = 0; bar < 4; ++bar) {
            // The other three bars have to keep the default of 5. The cast makes a failure print a
            // number, as a std::uint8_t would print as a character.
            EXPECT_EQ(int(*fields[bar]), bar == c.bar - 100 ? c.expected : 5) << bar;
        }
    }
}

TEST_F(OptionsBoxes, TheAggressionBoxPaintsItsCaptionsAndSetsTheAutomaticBoxesBit) {
    // The height of one row of text, including the gap between rows. The captions are expected on
    // rows 1, 5, 9 and 13, so it is taken from the live font metrics and not fixed in pixels.
    const int line = platform::DrawingContext(platform::MainWindow()).metrics().height +
                     platform::DrawingContext(platform::MainWindow()).metrics().externalLeading;
    // The field uncheck is the state wanted when OK is clicked, not a click to make. OK keeps the
    // low 14 bits, sets 0x4000 when the box is unchecked and drops 0x8000, so 0xC001 left
    // unchecked gives 0x4001.
    struct {
        std::uint16_t stored;
        bool uncheck;
        std::uint16_t expected;
    } const cases[] = {
        {0x3FFF, false, 0x3FFF},
        {0x3FFF, true, 0x7FFF},
        {0xFFFF, false, 0x3FFF},
        {0xC001, true, 0x4001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.uncheck ? " unchecked" : ""));
        Headless().reset();
        Options.messageBits = c.stored;
        std::vector<PaintedText> captions;
        std::vector<DialogAction> actions = {DialogAction::look([&](WindowId box) {
            captions = PaintedTexts(box);
            // The sense is inverted: the check box is on when bit 0x4000 is clear.
            EXPECT_EQ(platform::IsControlChecked(box, 175), (c.stored & 0x4000) == 0);
        })};
        // Clicks only when the box does not yet show the wanted state. 0xFFFF opens unchecked and
        // needs a click to end checked, while 0xC001 opens unchecked and is left alone.
        if (c.uncheck != ((c.stored & 0x4000) != 0)) {
            actions.push_back(DialogAction::click(175));
        }
        actions.push_back(DialogAction::click(kOk));
        Script("OptionsAggressionBox", actions);
        EXPECT_EQ(RunOptionsAggressionBox(), 1);
        ExpectScriptFollowed();
        const int bits = Options.messageBits;
        EXPECT_EQ(bits, c.expected);
        const auto centre = platform::TextAlignment::Centre;
        EXPECT_EQ(captions, (std::vector<PaintedText>{
                                {centre, 200, line, "Default Team Batting Aggression"},
                                {centre, 200, 5 * line, "Default Team Bowling Aggression"},
                                {centre, 200, 9 * line, "Default Player Batting Aggression"},
                                {centre, 200, 13 * line, "Default Player Bowling Aggression"}}));
    }
}

// A bar and the check box are both changed first, so the test shows that neither reaches Options
// before OK.
TEST_F(OptionsBoxes, TheAggressionBoxCancelledKeepsTheDefaults) {
    for (const DialogAction& end : {DialogAction::click(kCancel), DialogAction::close()}) {
        SetDefaultOptions(Options);
        const std::string before = Bytes(Options);
        Script("OptionsAggressionBox", {DialogAction::scroll(100, platform::kScrollPageRight),
                                        DialogAction::click(175), end});
        // This box returns 0 when cancelled or closed, while the other four return -1. A caller
        // cannot treat the results alike.
        EXPECT_EQ(RunOptionsAggressionBox(), 0);
        ExpectScriptFollowed();
        EXPECT_EQ(Bytes(Options), before);
    }
}

// Only the sign of tests matters: 0 leaves the series empty, a positive number leaves it under way
// and a negative one makes it finished.
struct GameCase {
    const char* name;
    int timeOfDay;
    int tests;
    std::vector<int> disabled;
};

// An open series locks 100, 101 and 103, and a Test being played locks 102 too. A finished series
// locks nothing, even with the time of day still at 1130.
TEST_F(OptionsBoxes, TheGameBoxLocksWhatATestOrASeriesUnderWayDependsOn) {
    const GameCase cases[] = {
        {"no series", 0, 0, {}},
        {"between the Tests of a series", 0, 2, {100, 101, 103}},
        {"during a Test", 1130, 2, {100, 101, 102, 103}},
        {"after a series", 1130, -2, {}},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty series, so that a case does not inherit the Tests set up by the one
        // before.
        CurrentSeries = SeriesStructure{};
        if (c.tests != 0) {
            SeriesUnderWay(c.timeOfDay);
        }
        if (c.tests < 0) {
            CurrentSeries.tests[1].winner = 0;
        }
        // The low 12 bits mix set and clear switches; the top four have no check box and are
        // dropped on OK.
        Options.gameBits = 0xF0F5;
        std::vector<int> disabled;
        Script(
            "OptionsGameBox",
            {DialogAction::look([&disabled](WindowId box) {
                 for (int id = 100; id <= 111; ++id) {
                     EXPECT_EQ(platform::IsControlChecked(box, id), (0xF0F5 >> (id - 100) & 1) != 0)
                         << id;
                     if (!platform::IsControlEnabled(box, id)) {
                         disabled.push_back(id);
                     }
                 }
             }),
             DialogAction::click(104), DialogAction::click(109), DialogAction::click(kOk)});
        EXPECT_EQ(RunOptionsGameBox(), 1);
        ExpectScriptFollowed();
        EXPECT_EQ(disabled, c.disabled);
        const int bits = Options.gameBits;
        // 0x0F5 with bit 4 turned off and bit 9 turned on is 0x2E5. The same value is expected in
        // each case, so a locked check box still gives its old bit back on OK.
        EXPECT_EQ(bits, 0x0F5 ^ (1 << 4) ^ (1 << 9));
    }
}

// Bits 0 and 2 are on at the start. The clicks turn bit 1 on and bit 2 off, and the upper byte,
// which has no check box, is cleared by OK.
TEST_F(OptionsBoxes, TheOutputBoxStoresItsThreeSwitchesAlone) {
    Options.outputBits = 0xFF05;
    Script("OptionsOutputBox",
           {DialogAction::look([](WindowId box) {
                EXPECT_TRUE(platform::IsControlChecked(box, 100));
                EXPECT_FALSE(platform::IsControlChecked(box, 101));
                EXPECT_TRUE(platform::IsControlChecked(box, 102));
            }),
            DialogAction::click(101), DialogAction::click(102), DialogAction::click(kOk)});
    EXPECT_EQ(RunOptionsOutputBox(), 1);
    ExpectScriptFollowed();
    const int bits = Options.outputBits;
    EXPECT_EQ(bits, kPrintLongScorecards | kExtendedSeriesHtml);
}

// The aggression box has its own test, because its result on Cancel differs from the -1 expected
// here.
TEST_F(OptionsBoxes, TheBoxesCancelledKeepEveryOption) {
    const struct {
        const char* box;
        int (*run)();
        std::vector<DialogAction> changes;
    } boxes[] = {
        {"OptionsDisplayBox",
         RunOptionsDisplayBox,
         {DialogAction::click(100), DialogAction::click(201)}},
        {"OptionsGameBox", RunOptionsGameBox, {DialogAction::click(100), DialogAction::click(111)}},
        {"OptionsOutputBox", RunOptionsOutputBox, {DialogAction::click(102)}},
        {"OptionsMatchBox",
         RunOptionsMatchBox,
         {DialogAction::type(200, "7"), DialogAction::click(206)}},
    };
    for (const auto& box : boxes) {
        // Closing the window has to act like Cancel, so both endings run after the same changes.
        for (const DialogAction& end : {DialogAction::click(kCancel), DialogAction::close()}) {
            SCOPED_TRACE(box.box);
            SetDefaultOptions(Options);
            const std::string before = Bytes(Options);
            std::vector<DialogAction> actions = box.changes;
            actions.push_back(end);
            Script(box.box, actions);
            EXPECT_EQ(box.run(), -1);
            ExpectScriptFollowed();
            // For the display box this also needs a default resolution that the headless screen
            // can show, because a choice lowered on opening is not put back by Cancel.
            EXPECT_EQ(Bytes(Options), before);
        }
    }
}

// The layout calls made through the screen hook.
std::vector<bool> LayoutCalls;
// Keeps the argument of each call, so a test can compare both the number of calls and the flag
// passed. The list is global and has to be cleared before each case.
void RecordLayout(bool showControls) {
    LayoutCalls.push_back(showControls);
}

// Goes through the menu commands, 2100 to 2104, instead of calling the boxes directly, because the
// file is written by the command after its box has ended.
TEST_F(OptionsBoxes, EachCommandSavesTheOptionsUnlessTheAggressionBoxIsCancelled) {
    const struct {
        int command;
        const char* box;
        std::vector<DialogAction> actions;
        bool saved;
    } cases[] = {
        {2100, "OptionsDisplayBox", {DialogAction::click(105), DialogAction::click(kOk)}, true},
        {2101,
         "OptionsAggressionBox",
         {DialogAction::scroll(100, platform::kScrollLineLeft), DialogAction::click(kOk)},
         true},
        {2101, "OptionsAggressionBox", {DialogAction::click(kCancel)}, false},
        {2102, "OptionsGameBox", {DialogAction::click(109), DialogAction::click(kOk)}, true},
        // Cancel in the other boxes writes the unchanged options again.
        {2102, "OptionsGameBox", {DialogAction::click(kCancel)}, true},
        {2103, "OptionsMatchBox", {DialogAction::type(200, "3"), DialogAction::click(kOk)}, true},
        {2103, "OptionsMatchBox", {DialogAction::close()}, true},
        {2104, "OptionsOutputBox", {DialogAction::click(101), DialogAction::click(kOk)}, true},
        {2104, "OptionsOutputBox", {DialogAction::click(kCancel)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.actions.size());
        // Without this, a file left by the case before would pass for one written by this command.
        std::filesystem::remove(optionFile());
        SetDefaultOptions(Options);
        // Choice 0 follows the screen, so opening the display box has no fixed size to lower.
        Options.resolution = 0;
        Script(c.box, c.actions);
        DispatchMenuCommand(c.command, 0);
        ExpectScriptFollowed();
        // Stops the test on a mismatch, so that the read below does not run on a file that is not
        // there.
        ASSERT_EQ(std::filesystem::exists(optionFile()), c.saved);
        if (c.saved) {
            // Options is read after the command, so the file has to hold the values as OK stored
            // them, not those from before the box.
            EXPECT_EQ(ReadFileBytes(optionFile()), Bytes(Options));
        }
    }
    // Nothing resets the record inside the loop, so this covers all the cases: no save reported a
    // failure.
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(OptionsBoxes, AnOptionFileThatCannotBeReplacedIsReportedAndKept) {
    // Puts a folder with something in it where the file should go. A file cannot replace a folder
    // that is not empty, so the save fails without any change to access rights.
    std::filesystem::create_directories(optionFile() / "kept");
    Script("OptionsOutputBox", {DialogAction::click(100), DialogAction::click(kOk)});
    DispatchMenuCommand(2104, 0);
    ExpectScriptFollowed();
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to write Option Data.");
    EXPECT_TRUE(std::filesystem::exists(optionFile() / "kept"));
    // Counts the entries beside the option file. The one allowed is the blocking folder itself, so
    // a failed save may not leave a partly written file behind. The iterator does not go into
    // subfolders, so "kept" is not counted.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder / "zovurid")) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// The sideControl value goes to the first side only. An empty layouts list means that the hook
// must not be called.
struct ResizeCase {
    const char* name;
    int timeOfDay;
    std::uint16_t sideControl;
    int button;
    std::vector<bool> layouts;
};

// The layout hook runs only when three things hold: the resolution changed, a Test is being
// played, and a side has control value 2. The cases after the first each take one of these away.
TEST_F(OptionsBoxes, ANewResolutionResizesTheMainWindowAndRelaysAWatchedLiveTest) {
    const ResizeCase cases[] = {
        {"a watched live Test", 1130, 2, 201, {true}},
        {"a live Test of the computer's", 1130, 1, 201, {}},
        {"between Tests", 0, 2, 201, {}},
        {"the same resolution", 1130, 2, 202, {}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchScreen screen;
        screen.layoutMatchWindows = RecordLayout;
        InstallMatchScreen(screen);
        LayoutCalls.clear();
        // Large enough for both resolutions used here, so opening the box does not lower the
        // stored one.
        Headless().screen = {1280, 1024};
        SetDefaultOptions(Options);
        Options.resolution = 2;
        SeriesUnderWay(c.timeOfDay);
        CurrentSeries.sideControl[0] = c.sideControl;
        // The second side stays at 1, so the first side alone decides whether the Test is watched.
        CurrentSeries.sideControl[1] = 1;
        // Removes the windows of the case before, so a scoreboard window found afterwards was made
        // by this command.
        ResetMatchWindows();
        // Gives the window the size of the stored resolution 2. If the choice stays the same, the
        // window has to be found at this size afterwards.
        platform::MoveWindow(platform::MainWindow(), {0, 0, 800, 600});
        Script("OptionsDisplayBox", {DialogAction::click(c.button), DialogAction::click(kOk)});
        DispatchMenuCommand(2100, 0);
        ExpectScriptFollowed();
        EXPECT_EQ(LayoutCalls, c.layouts);
        // The match windows exist for the new layout once the size changed.
        EXPECT_EQ(MatchWindow(kScoreboardWindow) != platform::kNoWindow, c.button == 201);
        const platform::Rect window = platform::WindowRectangle(platform::MainWindow());
        EXPECT_EQ(window.width(), c.button == 201 ? 640 : 800);
        EXPECT_EQ(window.height(), c.button == 201 ? 480 : 600);
        // The options are saved in every case, even when the resolution stays the same.
        EXPECT_EQ(ReadFileBytes(optionFile()), Bytes(Options));
    }
}

} // namespace
