// The start of a Test and of its replay on the starter database: ratings, the log of the starting
// conditions, the teams, the match logs, and the replay reading them back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Starts Tests of a three-Test series on the starter database and checks what StartTest sets up:
// conditions, teams, ratings, log files and the message that starts the innings. StartTest writes
// the conditions into the Test's replay log, and StartTestReplay reads them back from there, so
// the replay tests must start the Test normally first. Dialog scripts have to be queued before the
// call that opens the boxes.
class TestStart : public StarterSeries {
  protected:
    void SetUp() override { SetUpSeries(0, 1, 3, 20009); }

    // Reads a two-byte number from the log, low byte first: the bytes 88 and 2 give 88 + 2 * 256 =
    // 600. The caller must pass the position of the low byte.
    static std::uint16_t LoggedWord(int at) {
        const ReplayLog& log = CurrentTest->replayLog;
        return std::uint16_t(log.data[at] | (log.data[at + 1] << 8));
    }

    // Gives a reference into PlayerTable, reached through the slot in squad 0, so assigning to its
    // fields changes the player himself.
    static PlayerStructure& HomePlayer(int slot) {
        return PlayerTable[SquadTable[0].players[slot]];
    }
};

TEST_F(TestStart, AComputerTestRecordsItsDrawnConditionsAndPicksBothSides) {
    StartTest(0);
    ASSERT_EQ(CurrentTest, &CurrentSeries.tests[0]);
    const ReplayLog& log = CurrentTest->replayLog;
    // One byte for the weather and two each for time, pitch, outfield and bounce: 1 + 4 * 2 = 9.
    // Nothing else may be in the log yet.
    ASSERT_EQ(log.length, 9);
    EXPECT_EQ(log.data[0], Current.weather);
    EXPECT_LE(Current.weather, 44);
    const GroundStructure& ground = GroundTable[CurrentTest->ground];
    EXPECT_EQ(LoggedWord(1), ground.startOfPlay);
    EXPECT_EQ(LoggedWord(1), Current.timeOfDay);
    EXPECT_EQ(LoggedWord(3), Current.pitch);
    EXPECT_EQ(LoggedWord(5), Current.outfield);
    EXPECT_EQ(LoggedWord(7), Current.bounce);
    // The pitch is drawn within 75 of the ground's class times 150, but not below 0. A ground of
    // class 2 allows 225 to 375, one of class 0 allows 0 to 75.
    EXPECT_GE(Current.pitch, std::max(0, ground.pitch * 150 - 75));
    EXPECT_LE(Current.pitch, ground.pitch * 150 + 75);
    EXPECT_LE(Current.outfield, 499);
    for (int side = 0; side < 2; ++side) {
        for (int position = 0; position < 11; ++position) {
            // Read as unsigned, a negative slot such as -1 becomes 65535 and fails the check as
            // well.
            EXPECT_LT(std::uint16_t(CurrentTest->xi[position][side]), SquadTable[side].playerCount);
        }
    }
    EXPECT_STREQ(CurrentTest->status, "In progress.");
    EXPECT_EQ(Current.testIndex, 0);
    // The length is given, so the comparison takes exactly four characters and needs no terminator
    // after them.
    EXPECT_EQ(std::string(CurrentTest->matchOptions.marker, 4), "MOPT");
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_STARTINNINGS));
    EXPECT_FALSE(IsMainWindowMessageQueued(WM_ENDSERIES));
    EXPECT_TRUE(Headless().shownDialogs.empty());
}

// The first Test stores the old rating, 100, at the front of the history, moves the 7 back one
// place and then ages the rating to 98. The second Test ages it to 96 but leaves the history
// alone.
TEST_F(TestStart, RatingsAgeAtEveryTestAndTheirHistoriesMoveOnlyAtTheFirst) {
    HomePlayer(0).battingRating = 100;
    HomePlayer(0).battingRatingHistory[0] = 7;
    HomePlayer(0).battingRatingHistory[19] = 9;
    StartTest(0);
    EXPECT_EQ(HomePlayer(0).battingRating, 98);
    EXPECT_EQ(HomePlayer(0).battingRatingHistory[0], 100);
    EXPECT_EQ(HomePlayer(0).battingRatingHistory[1], 7);
    StartTest(1);
    EXPECT_EQ(HomePlayer(0).battingRating, 96);
    EXPECT_EQ(HomePlayer(0).battingRatingHistory[0], 100);
}

TEST_F(TestStart, ATestOutsideTheSeriesEndsIt) {
    // 3 is the first index past a series of three, -1 lies below it and 6 well beyond it.
    for (const int index : {3, -1, 6}) {
        SCOPED_TRACE(index);
        // Clears the messages queued in the pass before, which would satisfy the check by
        // themselves; the main window then has to be created again.
        platform::ResetPlatformState();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
        // Set to null so that the last check shows that StartTest selected no Test at all.
        CurrentTest = nullptr;
        StartTest(index);
        EXPECT_TRUE(IsMainWindowMessageQueued(WM_ENDSERIES));
        EXPECT_FALSE(IsMainWindowMessageQueued(WM_STARTINNINGS));
        EXPECT_EQ(CurrentTest, nullptr);
    }
}

TEST_F(TestStart, AReplayStartsFromTheRecordedConditionsWithTheSameTeams) {
    StartTest(0);
    // Copies of the conditions and the teams are needed, because the replay writes to the same
    // globals.
    const CurrentStructure played = Current;
    std::int16_t xi[11][2];
    std::memcpy(xi, CurrentTest->xi, sizeof xi);
    // Overwritten on purpose: the replay can match the played values again only by reading them
    // from the log.
    Current.pitch = 1;
    Current.weather = 44;
    Headless().dialogScripts.push_back({"NewTestBox", {platform::DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {platform::DialogAction::click(150)}});
    StartTestReplay(0);
    EXPECT_EQ(Current.weather, played.weather);
    EXPECT_EQ(Current.timeOfDay, played.timeOfDay);
    EXPECT_EQ(Current.pitch, played.pitch);
    EXPECT_EQ(Current.outfield, played.outfield);
    EXPECT_EQ(Current.bounce, played.bounce);
    EXPECT_EQ(std::memcmp(xi, CurrentTest->xi, sizeof xi), 0);
    EXPECT_EQ(CurrentSeries.sideControl[0], kReplayedSide);
    EXPECT_EQ(CurrentSeries.sideControl[1], kReplayedSide);
    EXPECT_STREQ(CurrentTest->status, "In progress. [Replay]");
    // The cursor stands at the end of the nine bytes, so the replay has read all the recorded
    // conditions and the log has not grown.
    EXPECT_EQ(CurrentTest->replayLog.cursor, 9);
    EXPECT_EQ(CurrentTest->replayLog.length, 9);
    EXPECT_FALSE(ReplayFault);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"NewTestBox", "ConditionsBox"}));
}

// The conditions are logged after the settings box has changed them. If the drawn ones were logged
// instead, the replay would start from another pitch and weather than the Test that was played.
TEST_F(TestStart, HandSetConditionsAreWhatTheLogAndTheReplayHold) {
    Options.gameBits |= kSelectStartingConditions;
    // The fifth pitch class and the worst weather that still allows play.
    Headless().dialogScripts.push_back(
        {"TestSettingsBox",
         {platform::DialogAction::click(104), platform::DialogAction::click(406),
          platform::DialogAction::click(150)}});
    StartTest(0);
    // Pitch class 4 starts at 4 * 150 = 600. Weather class 6 covers 30 to 34. The place within the
    // class comes from the draw, so ranges are checked and not exact values.
    EXPECT_GE(Current.pitch, 600);
    EXPECT_GE(Current.weather, 30);
    EXPECT_LT(Current.weather, 35);
    EXPECT_EQ(LoggedWord(3), Current.pitch);
    EXPECT_EQ(CurrentTest->replayLog.data[0], Current.weather);
    const CurrentStructure played = Current;

    Headless().dialogScripts.push_back({"NewTestBox", {platform::DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {platform::DialogAction::click(150)}});
    StartTestReplay(0);
    EXPECT_EQ(Current.pitch, played.pitch);
    EXPECT_EQ(Current.weather, played.weather);
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(TestStart, TheMatchLogsTakeTheFirstFreeNamesBesideTheDatabase) {
    CurrentSeries.ballByBallWanted = 1;
    CurrentSeries.commentaryWanted = 1;
    // With number 1 taken and number 3 present in small letters, the free number between them must
    // be used, not the one after the highest. The commentary counts its own names and starts at 1.
    WriteFileBytes(folder / "BBB-0001.TXT", "earlier");
    WriteFileBytes(folder / "bbb-0003.txt", "earlier");
    StartTest(0);
    EXPECT_STREQ(CurrentSeries.ballByBallNames[0], "BBB-0002.TXT");
    EXPECT_STREQ(CurrentSeries.commentaryNames[0], "COMM0001.TXT");
    ASSERT_NE(BallByBallFile, nullptr);
    ASSERT_NE(CommentaryFile, nullptr);
    // Read while the log is still open, so the heading must already have reached the disk when
    // StartTest returns.
    const std::string opening = ReadFileBytes(folder / "BBB-0002.TXT");
    const std::string rule(78, '-');
    EXPECT_EQ(
        opening.rfind(rule + "\nQuillmont - Ball By Ball Output\n\nKey:\n\n .     Dot Ball\n", 0),
        0u);
    // The last 94 characters are 14 for the end of the key, 78 dashes and two line ends.
    EXPECT_EQ(opening.substr(opening.size() - 94), "W!     Wicket\n" + rule + "\n\n");
    EXPECT_EQ(ReadFileBytes(folder / "BBB-0001.TXT"), "earlier");
}

TEST_F(TestStart, ALogThatCannotBeCreatedIsReportedAndPlayGoesOn) {
    // The folder does not exist, so no log can be created beside the database. Only the ball by
    // ball log is wanted here, hence the single box.
    DatabasePath = folder / "missing-folder" / "Quillmont Test Database.db";
    CurrentSeries.ballByBallWanted = 1;
    StartTest(0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to open Ball by Ball Test file.");
    EXPECT_EQ(BallByBallFile, nullptr);
    // The name stays empty after the failure, and the innings is started all the same.
    EXPECT_STREQ(CurrentSeries.ballByBallNames[0], "");
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_STARTINNINGS));
}

} // namespace
