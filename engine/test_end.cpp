// The end of a Test: its result, injuries, statistics and records, the match windows and logs
// put away, and the next Test or the end of the series.
#include "engine/test_end.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "competition/player_updates.h"
#include "competition/record_updates.h"
#include "competition/test_statistics.h"
#include "data/none.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/injuries.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "engine/test_appearances.h"
#include "engine/test_result.h"
#include "engine/text_format.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "reports/state.h"
#include "reports/text/summary_text.h"

namespace {

constexpr int kPlayNextSeriesTestItem = 1206;

// The ratings, averages, results and record lists that a finished Test has something for.
constexpr int kItemsAfterTest[] = {
    1610, 1611, 1612, 1613, 1614, 1615, 1202, 1203, 1204, 1205, 1620, 1621,
    1622, 1624, 1625, 1626, 1627, 1628, 1629, 1630, 1631, 1633, 1634, 1635,
    1636, 1640, 1641, 1643, 1644, 1645, 1647, 1651, 1653, 1654,
};

void GreyTestMenu() {
    for (int item = 1301; item <= 1309; ++item) {
        platform::EnableMenuItem(item, false);
    }
}

void SetMenusBetweenTests() {
    for (const int item : kItemsAfterTest) {
        platform::EnableMenuItem(item, true);
    }
    GreyTestMenu();
}

// After a replay only the results are offered; the averages stay as the series left them.
void SetMenusAfterReplay() {
    for (const int item : {1202, 1203, 1204}) {
        platform::EnableMenuItem(item, false);
    }
    platform::EnableMenuItem(1205, true);
    GreyTestMenu();
}

void AddTestToFigures() {
    if ((Options.gameBits & kAllowInjuries) != 0) {
        InjurePlayers();
    }
    RunDownInjuries();
    SetMenusBetweenTests();
    CountTestAppearances();
    AddTestToStatistics();
    UpdatePlayersAfterTest();
    const int rows = TableCounts.records;
    UpdateBattingRecords(RecordsTable, rows, kNone16);
    UpdateBowlingRecords(RecordsTable, rows, kNone16);
    UpdateFieldingRecords(RecordsTable, rows, kNone16);
    UpdatePointsTestRecords(RecordsTable, rows, kNone16);
}

// After a watched Test, and after one whose watching was turned off during play, which leaves
// the windows on the screen as they last were.
void PutMatchWindowsAway() {
    const MatchScreen& screen = InstalledMatchScreen();
    if (IsInteractivePlay() ||
        (screen.matchWindowsOnScreen != nullptr && screen.matchWindowsOnScreen())) {
        CallIfInstalled(screen.hideInMatchControls);
        CallIfInstalled(screen.restMatchWindows);
    }
    CallIfInstalled(screen.hideInningsButtons);
}

// Ends an open match log with its closing lines and the summary of the Test shown as that
// index; true when everything written to it went in.
bool CompleteLog(std::FILE* log, void (*write)(std::string_view), bool withRule, int summaryIndex) {
    if (log == nullptr) {
        return false;
    }
    write("\n");
    if (withRule) {
        write(std::string(78, '-') + "\n");
    }
    OutputFile = log;
    WriteTestSummaryText(summaryIndex);
    OutputFile = nullptr;
    return std::ferror(log) == 0;
}

// A person is told where a log went; a log that could not be written is reported either way.
void TellLogWritten(const char* log, bool written, const std::string& name) {
    if (!written) {
        platform::ShowMessageBox(
            Format("%s output could not be written to %s.\n", log, name.c_str()), "Quillmont",
            platform::MessageButtons::Ok, platform::MessageIcon::Error);
    } else if (IsInteractivePlay()) {
        platform::ShowMessageBox(Format("%s output written to %s.\n", log, name.c_str()),
                                 "Quillmont", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Information);
    }
}

// Completes and closes the match logs of the Test of that index, summed up as the Test shown
// as the other, and says where they went.
void CloseTestLogs(int test, int summaryIndex) {
    const bool ballByBallOpen = BallByBallFile != nullptr;
    const bool commentaryOpen = CommentaryFile != nullptr;
    const bool ballByBallWritten =
        CompleteLog(BallByBallFile, WriteBallByBallText, true, summaryIndex);
    const bool commentaryWritten =
        CompleteLog(CommentaryFile, WriteCommentaryText, false, summaryIndex);
    CloseMatchLogFiles();
    const bool named = test >= 0;
    if (ballByBallOpen) {
        TellLogWritten("Ball By Ball", ballByBallWritten,
                       named ? std::string(TextOfField(CurrentSeries.ballByBallNames[test])) : "");
    }
    if (commentaryOpen) {
        TellLogWritten("Commentary", commentaryWritten,
                       named ? std::string(TextOfField(CurrentSeries.commentaryNames[test])) : "");
    }
}

// The index of the Test in play within the series; -1 when it is none of the series' Tests.
int PlayedTestIndex() {
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        if (CurrentTest == &CurrentSeries.tests[test]) {
            return test;
        }
    }
    return -1;
}

void PostNextStep(bool replay) {
    if (replay || Current.testIndex >= CurrentSeries.testCount) {
        PostMainWindowMessage(WM_ENDSERIES, 0);
    } else if ((Options.gameBits & kAutoStartNextTest) != 0) {
        PostMainWindowMessage(WM_STARTTEST, Current.testIndex);
    } else {
        platform::EnableMenuItem(kPlayNextSeriesTestItem, true);
        CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
    }
}

} // namespace

void EndTest() {
    if (CurrentTest == nullptr) {
        return;
    }
    DecideTestResult();
    const bool replay = IsReplay();
    if (replay) {
        SetMenusAfterReplay();
    } else {
        AddTestToFigures();
    }
    PutMatchWindowsAway();
    const int played = PlayedTestIndex();
    if (!replay) {
        Current.testIndex = std::uint16_t(Current.testIndex + 1);
    }
    // The Test just played: the one before the advanced index, or in a replay the index itself.
    CloseTestLogs(played, replay ? Current.testIndex : Current.testIndex - 1);
    PostNextStep(replay);
}
