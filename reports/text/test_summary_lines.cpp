// The lines of a Test's summary and the line that says how a series stands.
#include "reports/text/test_summary_lines.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/scorecard_names.h"
#include "reports/text/innings_scorecard.h"
#include "reports/text/line_output.h"

namespace {

// The sorts make exactly this many passes; which of two equal entries leads is what they leave.
constexpr int kSortPasses = 11;

// A status shorter than the prefix compares as unequal, because substr stops at the end of the
// text. An empty status therefore begins with neither "Not " nor "In ".
bool StatusBegins(const TestStructure& test, std::string_view start) {
    return TextOfField(test.status).substr(0, start.size()) == start;
}

// The XI positions 0-10 ordered by runs, most first; of equal runs an out batsman (or one who did
// not bat) goes ahead of one not out.
std::array<int, 11> BatsmenByRuns(const InningsStructure& innings) {
    // Only positions are sorted; the innings record stays untouched, and each entry still indexes
    // both the batsmen array and the XI.
    std::array<int, 11> order{};
    for (int place = 0; place < 11; ++place) {
        order[place] = place;
    }
    for (int pass = 0; pass < kSortPasses; ++pass) {
        for (int place = 0; place < 10; ++place) {
            const BatsmanInnings& earlier = innings.batsmen[order[place]];
            const BatsmanInnings& later = innings.batsmen[order[place + 1]];
            // Runs are compared as signed 16-bit values, so the bit pattern 0xFFFF counts as -1
            // and sorts behind 0.
            const int earlierRuns = std::int16_t(earlier.runs);
            const int laterRuns = std::int16_t(later.runs);
            const bool outStaysAhead = later.howOut == kNotOut && earlier.howOut != kNotOut;
            // Two batsmen level on runs and alike in being out or not out swap at every
            // comparison, so the number of passes decides their order. If positions 0 and 1 are
            // both out for 40 and the rest made fewer, 11 passes swap them 11 times and position 1
            // ends in front; ten passes would leave position 0 there. Stopping early or using a
            // library sort would change who is named.
            if (laterRuns > earlierRuns || (laterRuns == earlierRuns && !outStaysAhead)) {
                std::swap(order[place], order[place + 1]);
            }
        }
    }
    return order;
}

// The XI positions 10-0 ordered by wickets, most first; of equal wickets the fewer runs conceded
// goes ahead, and equal figures change places at every comparison.
std::array<int, 11> BowlersByWickets(const InningsStructure& innings) {
    std::array<int, 11> order{};
    for (int place = 0; place < 11; ++place) {
        // The starting order matters for bowlers with identical figures: if positions 10 and 9
        // both lead with 4-50, the 11 passes swap them an odd number of times and leave 9 first.
        order[place] = 10 - place;
    }
    for (int pass = 0; pass < kSortPasses; ++pass) {
        for (int place = 0; place < 10; ++place) {
            const BowlerInnings& earlier = innings.bowlers[order[place]];
            const BowlerInnings& later = innings.bowlers[order[place + 1]];
            const int earlierRuns = std::int16_t(earlier.runs);
            const int laterRuns = std::int16_t(later.runs);
            // Wickets decide first, then runs: 3-40 moves ahead of 3-55, but 4-90 stays ahead of
            // both.
            if (later.wickets > earlier.wickets ||
                (later.wickets == earlier.wickets && laterRuns <= earlierRuns)) {
                std::swap(order[place], order[place + 1]);
            }
        }
    }
    return order;
}

// The bar depends on how the innings ended: 1 not out is enough, while an out batsman needs 20, so
// 19 and out is passed over, as is 0 not out.
bool IsNamedBatsman(const BatsmanInnings& batsman) {
    const int runs = std::int16_t(batsman.runs);
    if (batsman.howOut == kNotOut) {
        return runs >= 1;
    }
    return batsman.howOut != kDidNotBat && runs >= 20;
}

// The caller keeps one flag for the whole line, so the comma also falls between the last batsman
// and the first bowler, and none leads the line when no batsman is named.
void AddEntry(std::string& line, bool& first, const std::string& entry) {
    if (!first) {
        line += ", ";
    }
    line += entry;
    first = false;
}

} // namespace

// Only the start of the status text is tested, so a Test with an empty status counts as begun.
bool IsBegunTest(const TestStructure& test) {
    return !StatusBegins(test, "Not ");
}

// Only the ordinal goes through ShownTestIndex; the ground is looked up with the index as given.
std::string TestSummaryHeading(const SeriesStructure& series, int testIndex) {
    return std::string(FormatTestOrdinal(ShownTestIndex(series, testIndex))) + " Test played at " +
           TestGroundName(series, testIndex) + ".";
}

std::string InningsSummaryLine(const SeriesStructure& series, const TestStructure& test,
                               int inningsIndex) {
    return " " + InningsSummaryName(series, test, inningsIndex) + " " +
           InningsSummaryTotal(test.innings[inningsIndex]);
}

std::string InningsSummaryName(const SeriesStructure& series, const TestStructure& test,
                               int inningsIndex) {
    const InningsStructure& innings = test.innings[inningsIndex];
    // The mask keeps the side at 0 or 1, the two values used for a side throughout these lines.
    std::string name = SideSquadName(series, innings.battingSide & 1);
    name += inningsIndex < 2 ? " 1st Innings" : " 2nd Innings";
    // The third innings follows on when the side that batted second bats again: batting sides 0,
    // 1, 1 give the suffix, 0, 1, 0 do not. The state test keeps the suffix off an innings that
    // has not begun, whose batting side alone could match.
    if (inningsIndex == 2 && test.innings[1].battingSide == innings.battingSide &&
        innings.state != kInningsNotBegun) {
        name += " Following On";
    }
    return name;
}

// The state is tested before the wickets: an ended innings reads "all out" whatever its wickets,
// and a declared one keeps its count, as in "245 for 6 dec.". In any other state ten wickets also
// read "all out", and fewer give "245 for 6".
std::string InningsSummaryTotal(const InningsStructure& innings) {
    std::string total = Formatted("%d", int(std::int16_t(innings.runs)));
    if (innings.state == kInningsEnded) {
        total += " all out";
    } else if (innings.state == kInningsDeclared) {
        total += Formatted(" for %d dec.", int(innings.wickets));
    } else if (innings.wickets >= 10) {
        total += " all out";
    } else {
        total += Formatted(" for %d", int(innings.wickets));
    }
    return total;
}

InningsLeaders LeadersOf(const InningsStructure& innings) {
    InningsLeaders leaders{};
    const std::array<int, 11> batsmen = BatsmenByRuns(innings);
    const std::array<int, 11> bowlers = BowlersByWickets(innings);
    for (int place = 0; place < 2; ++place) {
        // Each place is judged by itself, so the first can be -1 while the second is filled: 15
        // and out leads 12 not out on runs, yet only the 12 is named. Callers must test both
        // places.
        leaders.batsmen[place] =
            IsNamedBatsman(innings.batsmen[batsmen[place]]) ? batsmen[place] : -1;
        leaders.bowlers[place] = innings.bowlers[bowlers[place]].wickets >= 1 ? bowlers[place] : -1;
    }
    return leaders;
}

std::string PerformersLine(const SeriesStructure& series, const TestStructure& test,
                           int inningsIndex) {
    const InningsStructure& innings = test.innings[inningsIndex];
    // Batsmen's positions index the batting side's XI and bowlers' positions the fielding side's,
    // so the names below must be looked up with different sides.
    const int batting = innings.battingSide & 1;
    const int fielding = innings.fieldingSide & 1;
    const InningsLeaders leaders = LeadersOf(innings);
    std::string line = "  ";
    bool first = true;
    for (const int position : leaders.batsmen) {
        if (position >= 0) {
            const BatsmanInnings& batsman = innings.batsmen[position];
            // An unbeaten 85 is written as the name and " 85*"; a bowler with four wickets for 50
            // gets " 4-50" in the loop below. If nobody qualifies, the line is just its two
            // leading blanks.
            AddEntry(line, first,
                     XIDisplayName(series, test, batting, position) +
                         Formatted(" %d", int(std::int16_t(batsman.runs))) +
                         (batsman.howOut == kNotOut ? "*" : ""));
        }
    }
    for (const int position : leaders.bowlers) {
        if (position >= 0) {
            const BowlerInnings& bowler = innings.bowlers[position];
            AddEntry(line, first,
                     XIDisplayName(series, test, fielding, position) +
                         Formatted(" %d-%d", int(bowler.wickets), int(std::int16_t(bowler.runs))));
        }
    }
    return line;
}

void WriteTestSummaryBody(const SeriesStructure& series, const TestStructure& test) {
    for (int innings = 0; innings < 4; ++innings) {
        // An innings not played drops both its lines, but the Man of the Match and status lines
        // below are written in every case, even when their text is empty.
        if (IsPlayedInnings(test.innings[innings])) {
            WriteLineAtStart(InningsSummaryLine(series, test, innings));
            WriteLineAtStart(PerformersLine(series, test, innings));
        }
    }
    WriteLineAtStart(TextOfField(test.manOfTheMatchText));
    WriteLineAtStart(TextOfField(test.status));
}

void WriteLineAtStart(std::string_view text) {
    // Clearing first keeps anything left in the buffer from appearing beside the new text; the
    // flush then sends the line out.
    ClearLineBuffer();
    PutTextAt(text, 0);
    FlushLine(true);
}

std::string SeriesStandingLine(const SeriesStructure& series) {
    const std::string home = SideSquadName(series, 0);
    const int won = series.results.won;
    const int lost = series.results.lost;
    // A count outside 1 to kMaxSeriesTests falls back to the first Test, which keeps the index in
    // range: a count of 5 gives index 4, a count of 0 gives 0.
    const int last =
        series.testCount >= 1 && series.testCount <= kMaxSeriesTests ? series.testCount - 1 : 0;
    const TestStructure& lastTest = series.tests[last];
    // The last Test's status alone decides between the two wordings; earlier Tests are not looked
    // at. Won and lost are counted from side 0's point of view, the side each sentence names.
    const bool finished = !StatusBegins(lastTest, "Not ") && !StatusBegins(lastTest, "In ");
    if (finished) {
        if (won > lost) {
            return Formatted("%s won the series %d - %d.", home.c_str(), won, lost);
        }
        if (won == lost) {
            return Formatted("%s drew the series %d - %d.", home.c_str(), won, lost);
        }
        // The larger number comes first here too, so one win and two defeats read "lost the series
        // 2 - 1".
        return Formatted("%s lost the series %d - %d.", home.c_str(), lost, won);
    }
    if (won > lost) {
        return Formatted("%s are currently winning %d - %d.", home.c_str(), won, lost);
    }
    if (won == lost) {
        return Formatted("%s are currently drawing %d - %d.", home.c_str(), won, lost);
    }
    return Formatted("%s are currently losing %d - %d.", home.c_str(), lost, won);
}

std::string SeriesSummaryTitle(const SeriesStructure& series) {
    return SideSquadName(series, 0) + " vs " + SideSquadName(series, 1) + " - Series Summary";
}
