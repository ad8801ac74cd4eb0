// The lines of one innings shared by the scorecards.
#include "reports/text/innings_scorecard.h"

#include "data/none.h"
#include "data/state.h"
#include "reports/formatted.h"
#include "reports/scorecard_names.h"
#include "reports/text/line_output.h"

namespace {

// Composes the lines of one innings, each by clearing the shared line buffer, putting texts at
// fixed columns and flushing it. The two blocks first ask BattingCardLines or BowlingCardLines
// which XI positions to show, then write a line for each. Batsmen are named from the batting side,
// bowlers and fielders from the fielding side, both cut to 0 or 1 before use. The texts for names,
// extras and totals are built by functions of their own that leave the buffer alone.
constexpr int kDismissalColumn = 23;
constexpr int kBowlerColumn = 44;

// An XI position read from an order; -1 at its end (none, or no position of an XI).
int OrderEntry(std::int16_t entry) {
    return entry >= 0 && entry <= 10 ? entry : -1;
}

std::string DismissalText(const SeriesStructure& series, const TestStructure& test,
                          const InningsStructure& innings, const BatsmanInnings& batsman) {
    // Fielder and bowler positions belong to the XI of the side in the field, not to the
    // batsman's.
    const int fielding = innings.fieldingSide & 1;
    switch (batsman.howOut) {
    case kNotOut:
        return "              not out";
    case kCaught:
        // A bowler who took the catch himself is not named twice: the leading blanks push "ct &"
        // up to the bowler's column, where "b" and his name follow.
        if (batsman.fielder == batsman.bowler) {
            return "                ct &";
        }
        return "ct " + XIDisplayName(series, test, fielding, batsman.fielder);
    case kRunOut:
        return "         run out";
    case kLbw:
        return "           lbw";
    case kStumped:
        return "st " + XIDisplayName(series, test, fielding, batsman.fielder);
    // Any other value leaves this column blank, and the line then shows just the bowler, if there
    // is one.
    default:
        return {};
    }
}

void WriteBatsmanLine(const SeriesStructure& series, const TestStructure& test,
                      const InningsStructure& innings, const BattingCardLine& line,
                      BatsmanNaming naming) {
    const BatsmanInnings& batsman = innings.batsmen[line.position];
    ClearLineBuffer();
    PutTextAt(CardBatsmanName(series, test, innings, line, naming), 0);
    PutTextAt(DismissalText(series, test, innings, batsman), kDismissalColumn);
    // With no bowler recorded the "b" is left out along with the name.
    if (batsman.bowler != kNone8) {
        PutTextAt("b " + XIDisplayName(series, test, innings.fieldingSide & 1, batsman.bowler),
                  kBowlerColumn);
    }
    // Four characters from column 64 put the last digit in column 67, where the extras ("%3d" at
    // 65) and the total ("%4d" at 64) end as well, so the three can be added up by eye.
    PutTextAt(Formatted(" %3d", int(batsman.runs)), 64);
    PutTextAt(Formatted("%3d", int(batsman.balls)), 70);
    PutTextAt(Formatted("%2d", int(batsman.fours)), 74);
    PutTextAt(Formatted("%2d", int(batsman.sixes)), 76);
    FlushLine(false);
}

void WriteNameLine(std::string_view name) {
    ClearLineBuffer();
    PutTextAt(name, 0);
    FlushLine(false);
}

// A text placed so that it stands centred in the 78 columns.
void PutTextInMiddle(const std::string& text) {
    // A text of 42 characters starts at (78 - 42) / 2 = 18; an odd remainder goes to the right.
    PutTextAt(text, (kReportWidth - int(text.size())) / 2);
}

void WriteExtrasLine(const InningsStructure& innings) {
    ClearLineBuffer();
    PutTextAt("Extras", 0);
    PutTextInMiddle(ExtrasDetail(innings));
    PutTextAt(Formatted("%3d", int(innings.extras)), 65);
    FlushLine(true);
}

void WriteTotalLine(const InningsStructure& innings) {
    ClearLineBuffer();
    PutTextAt("Total", 0);
    PutTextInMiddle(TotalDetail(innings));
    PutTextAt(Formatted("%4d", int(innings.runs)), 64);
    FlushLine(true);
}

void WriteFallOfWicketsLine(const InningsStructure& innings) {
    const int wickets = FallenWickets(innings);
    ClearLineBuffer();
    PutTextAt(FallOfWicketsLabel(innings), 0);
    for (int wicket = 0; wicket < wickets; ++wicket) {
        // Scores stand five columns apart from column 16, clear of the twelve letters of the
        // label; the tenth starts at 16 + 5 * 9 = 61.
        PutTextAt(Formatted("%d", int(innings.fallOfWickets[wicket].total)), 16 + 5 * wicket);
    }
    FlushLine(false);
}

void WriteBowlerLine(const SeriesStructure& series, const TestStructure& test,
                     const InningsStructure& innings, int position) {
    const BowlerInnings& bowler = innings.bowlers[position];
    const int balls = bowler.balls;
    ClearLineBuffer();
    PutTextAt(XIDisplayName(series, test, innings.fieldingSide & 1, position), 0);
    // Overs are six balls: 125 balls give "20" ending in column 25 and ".5" right after it at 26.
    // A whole number of overs gets no fraction, so 120 balls show as "20".
    PutTextAt(Formatted("%3d", balls / 6), 23);
    if (balls % 6 != 0) {
        PutTextAt(Formatted(".%d", balls % 6), 26);
    }
    PutTextAt(Formatted("%2d", int(bowler.maidens)), 30);
    PutTextAt(Formatted("%3d", int(bowler.runs)), 34);
    PutTextAt(Formatted("%2d", int(bowler.wickets)), 39);
    PutTextAt(Formatted("%2d", int(bowler.noBalls)), 44);
    PutTextAt(Formatted("%2d", int(bowler.wides)), 47);
    FlushLine(false);
}

} // namespace

BatsmanNaming ScoreboardNaming() {
    // One flag sets both choices, so on the full scoreboard those who batted and those who did not
    // are named the same way.
    const bool copies = Current.useSeriesCopies != 0;
    return {copies, copies};
}

bool IsPlayedInnings(const InningsStructure& innings) {
    return innings.balls > 0;
}

std::string InningsHeading(const SeriesStructure& series, const TestStructure& test,
                           int inningsIndex) {
    // The mask keeps the index within the four innings of a Test.
    const InningsStructure& innings = test.innings[inningsIndex & 3];
    std::string heading = SideSquadName(series, innings.battingSide & 1) +
                          (inningsIndex < 2 ? " 1st Innings" : " 2nd Innings");
    const InningsStructure& third = test.innings[2];
    // A side follows on when it bats third straight after batting second. The state is tested
    // first because the sides of an innings not yet begun say nothing, and the fourth innings
    // never gets the words.
    if (inningsIndex == 2 && third.state != kInningsNotBegun &&
        third.battingSide == test.innings[1].battingSide) {
        heading += " Following On";
    }
    return heading;
}

int BattingCardLines(const InningsStructure& innings, BattingCardLine (&lines)[11]) {
    int count = 0;
    // The order is read up to its first entry that is no XI position; later entries are ignored.
    while (count < 11) {
        const int position = OrderEntry(innings.battingOrder[count]);
        if (position < 0) {
            break;
        }
        lines[count++] = {position, true};
    }
    // The players marked as not having batted fill what is left, so six in the order and five
    // marked give eleven lines. The test on count keeps the array from overflowing when the order
    // is already full.
    for (int position = 0; position < 11 && count < 11; ++position) {
        if (innings.batsmen[position].howOut == kDidNotBat) {
            lines[count++] = {position, false};
        }
    }
    return count;
}

int BowlingCardLines(const InningsStructure& innings, int (&positions)[10]) {
    int count = 0;
    while (count < 10) {
        const int position = OrderEntry(innings.bowlingOrder[count]);
        if (position < 0) {
            break;
        }
        positions[count++] = position;
    }
    return count;
}

std::string CardBatsmanName(const SeriesStructure& series, const TestStructure& test,
                            const InningsStructure& innings, const BattingCardLine& line,
                            BatsmanNaming naming) {
    const int batting = innings.battingSide & 1;
    // The two flags are independent, so a card can name those who batted one way and the rest the
    // other.
    const bool displayName =
        line.batted ? naming.displayNamesForBatsmen : naming.displayNamesForNonBatsmen;
    return displayName ? XIDisplayName(series, test, batting, line.position)
                       : XIFullName(series, test, batting, line.position);
}

std::string ExtrasDetail(const InningsStructure& innings) {
    return Formatted("(byes %d   leg byes %d   no balls %d   wides %d)", int(innings.byes),
                     int(innings.legByes), int(innings.noBalls), int(innings.wides));
}

std::string TotalDetail(const InningsStructure& innings) {
    const int wickets = innings.wickets;
    const int balls = innings.balls;
    // Singular forms hold below two: 1 wicket gives "Wkt", 11 balls "1.5 Over" and 12 balls "2.0
    // Overs". Without a declaration the blanks on both sides of the word remain, leaving two in a
    // row.
    return Formatted("(%d Wkt%s %s %d.%d Over%s)", wickets, wickets < 2 ? "" : "s",
                     innings.state == kInningsDeclared ? "Declared" : "", balls / 6, balls % 6,
                     balls < 12 ? "" : "s");
}

std::string FallOfWicketsLabel(const InningsStructure& innings) {
    return innings.wickets == 1 ? "Fall of Wkt" : "Fall of Wkts";
}

int FallenWickets(const InningsStructure& innings) {
    // The cap bounds the loop that reads fallOfWickets, whatever count is stored.
    return innings.wickets < 10 ? innings.wickets : 10;
}

void WriteInningsBattingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings, BatsmanNaming naming) {
    BattingCardLine lines[11];
    const int count = BattingCardLines(innings, lines);
    for (int line = 0; line < count; ++line) {
        // Those who did not bat get a line with their name alone, without figures of zero.
        if (lines[line].batted) {
            WriteBatsmanLine(series, test, innings, lines[line], naming);
        } else {
            WriteNameLine(CardBatsmanName(series, test, innings, lines[line], naming));
        }
    }
    WriteExtrasLine(innings);
    WriteTotalLine(innings);
    WriteFallOfWicketsLine(innings);
}

void WriteInningsBowlingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings) {
    int positions[10];
    const int count = BowlingCardLines(innings, positions);
    for (int line = 0; line < count; ++line) {
        WriteBowlerLine(series, test, innings, positions[line]);
    }
}
