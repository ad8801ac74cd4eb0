// Commentary texts behind the time of the present ball.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/state.h"
#include "engine/timed_commentary.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"

namespace {

// Sends short texts through WriteTimedCommentary and compares the whole commentary log with what
// should stand in it. The time written is Current.timeOfDay, a clock in the form HHMM, moved on by
// the minutes that the over's legal balls have taken at a pace set by the bowler's type.
class TimedCommentary : public OpenLogs {};

TEST_F(TimedCommentary, TheTimeIsTheOversStartMovedOnByThePaceOfTheBallsBowled) {
    struct Case {
        int bowlingType;
        int clock;
        int legalBalls;
        const char* written;
    };
    const Case cases[] = {
        {64, 1158, 3, "12:00  Dropped."}, // 1158 + 5 x 3 / 6 = 1160, carried to 1200
        {64, 1158, 2, "11:59  Dropped."},
        {1, 1158, 6, "12:01  Dropped."}, // a spinner's over takes three minutes
        {64, 930, 0, "09:30  Dropped."},
        {64, 0, 3, "       Dropped."},
    };
    // The log is not emptied between cases, so each text is added to those before it. Clock 0
    // gives seven blanks, the width of a time and its gap.
    std::string expected;
    for (const Case& c : cases) {
        Current.bowler = 4;
        Fielder(4).bowlingType = std::int8_t(c.bowlingType);
        Current.timeOfDay = std::uint16_t(c.clock);
        Current.legalBalls = std::uint16_t(c.legalBalls);
        WriteTimedCommentary("Dropped.");
        expected += c.written;
        EXPECT_EQ(Commentary(), expected) << c.bowlingType << " " << c.clock;
    }
}

TEST_F(TimedCommentary, NothingIsWrittenWithoutACommentaryLog) {
    Current.timeOfDay = 1100;
    std::fclose(CommentaryFile);
    CommentaryFile = nullptr;
    WriteTimedCommentary("Lunch");
    EXPECT_EQ(Commentary(), "");
}

} // namespace
