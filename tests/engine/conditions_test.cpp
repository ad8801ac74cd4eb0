// The playing conditions as the conditions box shows them and as the match logs get them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/conditions_box.h"
#include "engine/conditions_text.h"
#include "engine/match_logs.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// These tests follow five numbers in Current, for ball, pitch, bounce, outfield and weather, to
// the words and icons made from them. One fixture opens a main window and drives the conditions
// box through dialog scripts, which must be queued before the box runs because the call returns
// once the box has closed. The other opens two log files in a temporary folder and reads them back
// while they are still open. Both start from SetUpMatch and set the conditions through the same
// helper.
struct ConditionValues {
    int ballWear;
    int pitch;
    int bounce;
    int outfield;
    int weather;
};

void SetConditions(const ConditionValues& values) {
    Current.ballWear = std::uint16_t(values.ballWear);
    Current.pitch = std::uint16_t(values.pitch);
    Current.bounce = std::uint16_t(values.bounce);
    Current.outfield = std::uint16_t(values.outfield);
    Current.weather = std::uint16_t(values.weather);
}

class Conditions : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {100, 50, 740, 530}, {0, 128, 0}, "", nullptr});
    }
};

struct ConditionsBoxCase {
    ConditionValues values;
    std::vector<std::string> icons; // ball, pitch, bounce, outfield, weather
    std::vector<std::string> texts;
};

// The rows sit on and beside the steps between descriptions. They fit a step of 25 for the ball,
// 150 for the pitch, 100 for bounce and outfield and 5 for the weather, counted from 1. Weather 29
// gives 29 / 5 + 1 = 6 and 30 gives 7. Ball, pitch and bounce stop at 5, so a pitch of 900, which
// would come to 7, still shows Pitch_5.
TEST_F(Conditions, TheBoxShowsEachConditionsIconAndDescription) {
    const ConditionsBoxCase cases[] = {
        {{0, 0, 0, 0, 0},
         {"Ball_1", "Pitch_1", "Bounce_1", "Outfield_1", "Weather_1"},
         {"The ball is nice and new.  Typical of a ball less than 15 overs old.",
          "A perfect batting pitch with no visible cracks.",
          "High bounce.  Just what the fast bowlers want.",
          "Very fast outfield.  Lots of boundaries likely to be scored.",
          "Very hot and sunny.  Not a cloud in the sky."}},
        {{25, 150, 199, 250, 29},
         {"Ball_2", "Pitch_2", "Bounce_2", "Outfield_3", "Weather_6"},
         {"The ball is starting to lose its shine.  Typical of a ball 15-29 overs old.",
          "A fairly good batting pitch with a few cracks.",
          "Good bounce with the occasional one lifting off a good length.",
          "Normal speed outfield.", "Overcast."}},
        {{74, 449, 300, 399, 30},
         {"Ball_3", "Pitch_3", "Bounce_4", "Outfield_4", "Weather_7"},
         {"The ball is starting to go soft.  Typical of a ball 30-44 overs old.",
          "A pitch with quite a few cracks.", "Okay bounce with the odd one keeping low.",
          "Slow outfield.", "Very overcast."}},
        {{100, 749, 499, 450, 37},
         {"Ball_5", "Pitch_5", "Bounce_5", "Outfield_5", "Weather_8"},
         {"The ball is old and soft.  Typical of a ball 60+ overs old.",
          "A pitch with lots of cracks and worn parts.  Perfect for spinners.",
          "Unpredictable bounce with quite a few keeping low.",
          "Very slow outfield.  Boundaries will be hard to score.",
          "Bad light - Play is not possible."}},
        {{1000, 900, 600, 499, 44},
         {"Ball_5", "Pitch_5", "Bounce_5", "Outfield_5", "Weather_9"},
         {"The ball is old and soft.  Typical of a ball 60+ overs old.",
          "A pitch with lots of cracks and worn parts.  Perfect for spinners.",
          "Unpredictable bounce with quite a few keeping low.",
          "Very slow outfield.  Boundaries will be hard to score.",
          "Raining - Play is not possible."}},
    };
    for (const ConditionsBoxCase& c : cases) {
        SCOPED_TRACE(c.icons.front() + " " + c.icons.back());
        SetConditions(c.values);
        std::vector<std::string> icons, texts;
        // The script runs inside RunConditionsBox and fills icons and texts by reference, so both
        // must outlive that call. The click on 150 ends the box; without it nothing in the script
        // would close it.
        Headless().dialogScripts.push_back(
            {"ConditionsBox",
             {DialogAction::look([&](WindowId box) {
                  // The icons have the even ids 200 to 208 in the order ball, pitch, bounce,
                  // outfield, weather, and each description has the id after its icon.
                  for (int id = 200; id <= 208; id += 2) {
                      const WindowId icon = platform::ControlWindow(box, id);
                      icons.push_back(platform::FindWindow(icon)->iconName);
                      texts.push_back(platform::ControlText(box, id + 1));
                  }
              }),
              DialogAction::click(150)}});
        RunConditionsBox();
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(texts, c.texts);
    }
    // A script step that could not be carried out is noted in scriptFaults and does not stop the
    // run, so the list is checked once after all the boxes.
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

// The box is centred on the main window of the fixture, whose edges are 100, 50, 740 and 530. The
// middle is (100 + 740) / 2 = 420 across and (50 + 530) / 2 = 290 down. OK returns 1 and closing
// the window returns 0, so a caller can tell them apart.
TEST_F(Conditions, TheBoxIsCentredWithTheFocusOnOkAndClosesEitherWay) {
    std::string caption;
    Headless().dialogScripts.push_back(
        {"ConditionsBox",
         {DialogAction::look([&](WindowId box) {
              caption = platform::WindowText(box);
              EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, 150));
              const platform::Rect rect = platform::WindowRectangle(box);
              EXPECT_EQ(rect.left + rect.width() / 2, 420);
              EXPECT_EQ(rect.top + rect.height() / 2, 290);
          }),
          DialogAction::click(150)}});
    EXPECT_EQ(platform::RunDialog("ConditionsBox", ConditionsBoxProc), 1);
    Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::close()}});
    EXPECT_EQ(platform::RunDialog("ConditionsBox", ConditionsBoxProc), 0);
    EXPECT_EQ(caption, "Playing Conditions");
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

// The fixture points the global log files at its own folder, which exists before SetUp because it
// is a member. If either file fails to open, the assertion ends SetUp and the test body does not
// run.
class MatchLogs : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        BallByBallFile = std::fopen((folder / "BBB-0001.TXT").c_str(), "w");
        CommentaryFile = std::fopen((folder / "COMM0001.TXT").c_str(), "w");
        ASSERT_NE(BallByBallFile, nullptr);
        ASSERT_NE(CommentaryFile, nullptr);
    }

    // What each log holds while it is still open.
    std::string BallByBall() const { return ReadFileBytes(folder / "BBB-0001.TXT"); }
    std::string Commentary() const { return ReadFileBytes(folder / "COMM0001.TXT"); }

    TempFolder folder;
};

// The logs are read without being closed, so the writers must flush each text: anything left in
// the stream's buffer would be missing here. They also add no time and no line end of their own.
TEST_F(MatchLogs, TheWritersWriteTheirTextUnchangedAndAtOnceAndNothingWithoutALog) {
    WriteBallByBallText("Lunch\n");
    WriteCommentaryText("12:00  Lunch");
    EXPECT_EQ(BallByBall(), "Lunch\n");
    EXPECT_EQ(Commentary(), "12:00  Lunch");
    std::fclose(CommentaryFile);
    // The pointer is cleared after the close because the writers take null as no log. A closed
    // file left in it would be written to.
    CommentaryFile = nullptr;
    WriteCommentaryText("Tea");
    WriteBallByBallText("Tea\n");
    EXPECT_EQ(Commentary(), "12:00  Lunch");
    EXPECT_EQ(BallByBall(), "Lunch\nTea\n");
}

// The ball's description loses its second sentence, about the overs, while the outfield keeps both
// of its own. The values also reach two descriptions the box test leaves out: pitch 520 gives 520
// / 150 + 1 = 4 and bounce 250 gives 3.
TEST_F(MatchLogs, TheConditionsTextGoesToBothLogsWithTheBallsFirstSentence) {
    SetConditions({0, 520, 250, 450, 37});
    WriteConditionsText();
    const std::string expected = "\nCurrent Conditions\n\n"
                                 "Ball     : The ball is nice and new.\n"
                                 "Pitch    : A pitch that is getting worn with cracks.\n"
                                 "Bounce   : Nice consistent bounce off a good length.\n"
                                 "Outfield : Very slow outfield.  Boundaries will be hard to "
                                 "score.\n"
                                 "Weather  : Bad light - Play is not possible.\n";
    EXPECT_EQ(BallByBall(), expected);
    EXPECT_EQ(Commentary(), expected);
    SetConditions({100, 0, 0, 0, 0});
    WriteConditionsText();
    // The second report is appended to the first, so the log is searched for the new line and not
    // compared whole.
    EXPECT_NE(BallByBall().find("Ball     : The ball is old and soft.\n"), std::string::npos);
}

} // namespace
