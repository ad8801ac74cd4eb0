// The score at each interval: its session line by layout width, where it is kept, its highlight
// and its commentary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/session_summary.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"

namespace {

// Checks the score text written at lunch, tea and stumps. SetUp puts a known second-day score into
// the shared Current and CurrentInnings on top of what OpenLogs prepares. The tests vary a few
// fields, call WriteSessionSummary and read back the session line, the highlight or the
// commentary. With timeOfDay at 0 the expected texts carry no clock time in front.
class SessionSummary : public OpenLogs {
  protected:
    void SetUp() override {
        OpenLogs::SetUp();
        SetTextField(SquadTable[0].shortName, "NORTH");
        Current.timeOfDay = 0;
        Current.day = 2;
        CurrentInnings->runs = 123;
        CurrentInnings->wickets = 4;
        LayoutWidth = 1024;
    }
};

// A width between two layouts takes the wording of the lower one. Wider layouts first gain double
// spaces, then the squad's long name.
TEST_F(SessionSummary, TheLineFitsTheSessionWindowOfTheLayout) {
    struct Case {
        int layoutWidth;
        int wickets;
        const char* line;
    };
    const Case cases[] = {
        {800, 4, "Tea Day 2: NORTH 123 for 4"},
        {1024, 4, "Tea Day 2: NORTH 123 for 4"},
        {1100, 10, "Tea Day 2: NORTH 123 all out"}, // drawn at layout 1024
        {1152, 4, "Tea Day 2:  NORTH  123 for 4"},
        {1200, 4, "Tea Day 2:  NORTH  123 for 4"}, // drawn at layout 1152
        {1280, 10, "Tea Day 2:  Northland  123 all out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layoutWidth);
        LayoutWidth = std::int16_t(c.layoutWidth);
        CurrentInnings->wickets = std::uint16_t(c.wickets);
        WriteSessionSummary(kTeaSession);
        EXPECT_EQ(std::string(Current.sessions[4]), c.line);
    }
}

// Three lines a day: stumps on day 2 is 3 * 1 + 2 = 5, lunch on day 6 is 3 * 5 + 0 = 15, and tea
// that day would be 16, which has no place.
TEST_F(SessionSummary, EachIntervalHasItsLineUntilTheSixteenth) {
    struct Case {
        int day;
        int kind;
        int index; // -1: not kept
    };
    const Case cases[] = {
        {1, kLunchSession, 0}, {2, kStumpsSession, 5},  {6, kLunchSession, 15},
        {6, kTeaSession, -1},  {9, kStumpsSession, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " kind " << c.kind);
        // Lines kept by earlier cases would otherwise fail the comparison with the empty text
        // below.
        std::memset(Current.sessions, 0, sizeof Current.sessions);
        Current.day = std::uint16_t(c.day);
        WriteSessionSummary(c.kind);
        const char* word = c.kind == kLunchSession ? "Lunch "
                           : c.kind == kTeaSession ? "Tea "
                                                   : "Stumps ";
        const std::string day = "Day " + std::to_string(c.day) + ":";
        for (int i = 0; i < kSessionLines; ++i) {
            const std::string line = Current.sessions[i];
            // An index of -1 matches no i, so the whole table must then be empty.
            EXPECT_EQ(line, i == c.index ? word + day + " NORTH 123 for 4" : "") << "line " << i;
        }
        // The highlight is added whether the line was kept or not.
        EXPECT_EQ(std::string(Current.highlights[23]), word + day + "  Northland  123 for 4");
    }
}

// 1540 is hours and minutes in one number, printed as 15:40. The star marks a batsman as not out,
// and a score of 0 is still printed.
TEST_F(SessionSummary, TheCommentaryHasTheScoreAndTheNotOutBatsmen) {
    Current.timeOfDay = 1540;
    Current.legalBalls = 0;
    Current.shownBatsmen[0] = 3;
    Current.shownBatsmen[1] = 5;
    CurrentInnings->batsmen[3].runs = 61;
    CurrentInnings->batsmen[5].runs = 0;
    WriteSessionSummary(kStumpsSession);
    EXPECT_EQ(std::string(Current.highlights[23]), "15:40  Stumps Day 2:  Northland  123 for 4");
    EXPECT_EQ(Commentary(), "15:40  Stumps Day 2:  Northland  123 for 4\n" +
                                std::string(15 + 7, ' ') + "N3 61*  N5 0*\n");
}

} // namespace
