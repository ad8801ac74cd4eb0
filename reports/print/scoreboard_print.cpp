// The scorecard of a Test on the printer, on one page or in the long form.
#include "reports/print/scoreboard_print.h"

#include <string>

#include "data/none.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/scorecard_names.h"
#include "reports/text/innings_scorecard.h"

namespace {

using platform::TextAlignment;

// PrintReport takes this as the name of the job for the one-page form and the long form alike.
constexpr const char* kReportName = "Scoreboard";
// Columns are counted from 0, so the last of the 89 is column 88, where the sixes of a batting
// line end.
constexpr int kColumns = 89;
constexpr int kMiddleColumn = 45;
// The one page leaves the footer room below the status on line 109.
constexpr int kOnePageLines = 114;
constexpr int kLongLines = 66;
constexpr int kInningsBlockLines = 26;

// The two layouts differ in where a caught-and-bowled mark stands.
enum class Layout { OnePage, Long };

// Gives the words between a batsman's name and his bowler, to be drawn from column 23. The leading
// spaces push short marks such as "lbw" to the right within that space, so their counts are part
// of the layout. The bowler is left to PrintBattingLine, which draws him separately at column 50.
std::string DismissalText(const SeriesStructure& series, const TestStructure& test,
                          const InningsStructure& innings, const BatsmanInnings& batsman,
                          Layout layout) {
    // The low bit keeps the side at 0 or 1, and the fielder's position is then looked up in that
    // side's XI.
    const int fielding = innings.fieldingSide & 1;
    switch (batsman.howOut) {
    case kNotOut:
        return std::string(31, ' ') + "not out";
    case kCaught:
        // A fielder who is also the bowler is not named twice: the "&" leads on to the "b" and the
        // name that PrintBattingLine adds. The number of spaces before the mark is the one thing
        // the layout changes here.
        if (batsman.fielder == batsman.bowler) {
            return std::string(layout == Layout::OnePage ? 63 : 35, ' ') + "ct   &";
        }
        return "ct  " + XIDisplayName(series, test, fielding, batsman.fielder);
    case kRunOut:
        return std::string(9, ' ') + "run out";
    case kLbw:
        return std::string(11, ' ') + "lbw";
    case kStumped:
        return "st  " + XIDisplayName(series, test, fielding, batsman.fielder);
    // Any other way out leaves this part empty, so the line shows no more than the bowler, if one
    // is recorded.
    default:
        return {};
    }
}

void PrintRightAt(int column, int y, const std::string& text,
                  const platform::Font& font = PrintBodyFont) {
    PrintTextAtColumn(column, y, text, font, TextAlignment::Right);
}

void PrintLeftAt(int column, int y, const std::string& text,
                 const platform::Font& font = PrintBodyFont) {
    PrintTextAtColumn(column, y, text, font);
}

void PrintCentredAt(int column, int y, const std::string& text, const platform::Font& font) {
    PrintTextAtColumn(column, y, text, font, TextAlignment::Centre);
}

// A batsman's line, or the name alone of one who did not bat.
void PrintBattingLine(const SeriesStructure& series, const TestStructure& test,
                      const InningsStructure& innings, const BattingCardLine& line, int y,
                      Layout layout) {
    PrintLeftAt(0, y, CardBatsmanName(series, test, innings, line, ScoreboardNaming()));
    // A man who did not bat has a name on the card but no innings to show, so the line ends here,
    // before his entry among the batsmen is read.
    if (!line.batted) {
        return;
    }
    const BatsmanInnings& batsman = innings.batsmen[line.position];
    PrintLeftAt(23, y, DismissalText(series, test, innings, batsman, layout));
    // The bowler depends on the recorded position and not on the way out, because kNone8 marks a
    // wicket, or a not out, with no bowler to name.
    if (batsman.bowler != kNone8) {
        PrintLeftAt(50, y,
                    "b  " + XIDisplayName(series, test, innings.fieldingSide & 1, batsman.bowler));
    }
    // These four right edges, 77, 82, 85 and 88, are the ones PrintInningsPage gives its heads, so
    // a column moved here must be moved there too.
    PrintRightAt(77, y, Formatted("%d", int(batsman.runs)));
    PrintRightAt(82, y, Formatted("%d", int(batsman.balls)));
    PrintRightAt(85, y, Formatted("%d", int(batsman.fours)));
    PrintRightAt(88, y, Formatted("%d", int(batsman.sixes)));
}

// Prints the batting card from y, each line a step below the one before; the y after the last.
int PrintBattingLines(const SeriesStructure& series, const TestStructure& test,
                      const InningsStructure& innings, int y, int step, Layout layout) {
    // Room for a whole XI. BattingCardLines fills the array and returns how many of its entries
    // count, and the rest are not read.
    BattingCardLine lines[11];
    const int count = BattingCardLines(innings, lines);
    for (int line = 0; line < count; ++line) {
        PrintBattingLine(series, test, innings, lines[line], y, layout);
        y += step;
    }
    // The long form puts the extras at this y, straight below the last batsman. The one-page form
    // ignores it and keeps the extras on a fixed line.
    return y;
}

void PrintExtrasLine(const InningsStructure& innings, int y) {
    PrintLeftAt(0, y, "Extras");
    PrintCentredAt(48, y, ExtrasDetail(innings), PrintBodyFont);
    // The extras share column 77 with the batsmen's runs and the total, so the figures read as one
    // sum down the page.
    PrintRightAt(77, y, Formatted("%d", int(innings.extras)));
}

void PrintTotalLine(const InningsStructure& innings, int y) {
    PrintLeftAt(0, y, "Total", PrintBoldFont);
    PrintCentredAt(48, y, TotalDetail(innings), PrintBoldFont);
    PrintRightAt(77, y, Formatted("%d", int(innings.runs)), PrintBoldFont);
}

// Prints the bowlers from y, a step apart; the y after the last.
int PrintBowlingLines(const SeriesStructure& series, const TestStructure& test,
                      const InningsStructure& innings, int y, int step) {
    int positions[10];
    // Each position filled in here serves twice: as the index of the bowler's figures and as his
    // place in the fielding XI, from which his name comes.
    const int count = BowlingCardLines(innings, positions);
    for (int line = 0; line < count; ++line) {
        const BowlerInnings& bowler = innings.bowlers[positions[line]];
        const int balls = bowler.balls;
        PrintLeftAt(0, y, XIDisplayName(series, test, innings.fieldingSide & 1, positions[line]));
        PrintRightAt(30, y, Formatted("%d", balls / 6));
        // Overs are six balls, and the odd balls are drawn apart, to the right of column 30, so
        // that the whole overs stay aligned. 130 balls print as 21 followed by ".4", while 120
        // balls print as a plain 20.
        if (balls % 6 != 0) {
            PrintTextAt(PrintColumnX(30) + 1, y, Formatted(".%d", balls % 6), PrintBodyFont);
        }
        PrintRightAt(36, y, Formatted("%d", int(bowler.maidens)));
        PrintRightAt(42, y, Formatted("%d", int(bowler.runs)));
        PrintRightAt(47, y, Formatted("%d", int(bowler.wickets)));
        PrintRightAt(55, y, Formatted("%d", int(bowler.noBalls)));
        PrintRightAt(60, y, Formatted("%d", int(bowler.wides)));
        y += step;
    }
    return y;
}

std::string TeamsLine(const SeriesStructure& series) {
    return SideSquadName(series, 0) + " vs " + SideSquadName(series, 1);
}

// One innings in its block of the one-page scorecard.
void PrintInningsBlock(const SeriesStructure& series, const TestStructure& test, int index) {
    const InningsStructure& innings = test.innings[index];
    const int top = 5 + kInningsBlockLines * index;
    PrintCentredAt(kMiddleColumn, PrintLineY(top), InningsHeading(series, test, index),
                   PrintHeadFont);
    // Up to eleven batsmen fill the lines from top + 2 to top + 12, which is why the extras can
    // stand at top + 13 whatever the length of the card.
    PrintBattingLines(series, test, innings, PrintLineY(top + 2), PrintCellHeight, Layout::OnePage);
    PrintExtrasLine(innings, PrintLineY(top + 13));
    int y = PrintLineY(top + 14);
    PrintTotalLine(innings, y);
    y += PrintCellHeights(3, 2);
    PrintLeftAt(0, y, FallOfWicketsLabel(innings));
    for (int wicket = 0; wicket < FallenWickets(innings); ++wicket) {
        // Only the totals fit here, five columns apart: the first is centred on column 24 and a
        // tenth on column 69, still inside the page.
        PrintCentredAt(24 + 5 * wicket, y,
                       Formatted("%d", int(innings.fallOfWickets[wicket].total)), PrintBodyFont);
    }
    y += PrintCellHeights(3, 2);
    PrintBowlingLines(series, test, innings, y, PrintCellHeight);
}

void PrintOnePage(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    PrintFooter();
    PrintCentredAt(kMiddleColumn, 0, TeamsLine(series), PrintTitleFont);
    PrintCentredAt(kMiddleColumn, PrintLineY(3), "Played at " + TestGroundName(series, testIndex),
                   PrintHeadFont);
    for (int index = 0; index < 4; ++index) {
        if (IsPlayedInnings(test.innings[index])) {
            PrintInningsBlock(series, test, index);
        }
    }
    PrintCentredAt(kMiddleColumn, PrintLineY(109), std::string(TextOfField(test.status)),
                   PrintHeadFont);
}

// The first page of the long form: the two teams in XI order and how the Test stands.
void PrintTeamsPage(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    PrintFooter();
    PrintCentredAt(kMiddleColumn, PrintLineY(10), TeamsLine(series), PrintTitleFont);
    PrintCentredAt(kMiddleColumn, PrintLineY(15), "Played at " + TestGroundName(series, testIndex),
                   PrintHeadFont);
    // The naming choice is read once for both teams, and it decides whether the lists below show
    // display names or full names.
    const BatsmanNaming naming = ScoreboardNaming();
    for (int side = 0; side < 2; ++side) {
        const int column = side == 0 ? 29 : 59;
        PrintCentredAt(column, PrintLineY(20), SideSquadName(series, side), PrintBoldFont);
        int y = PrintLineY(22);
        for (int position = 0; position < 11; ++position) {
            PrintCentredAt(column, y,
                           naming.displayNamesForBatsmen
                               ? XIDisplayName(series, test, side, position)
                               : XIFullName(series, test, side, position),
                           PrintBodyFont);
            y += PrintCellHeights(3, 2);
        }
    }
    PrintCentredAt(kMiddleColumn, PrintLineY(50), std::string(TextOfField(test.status)),
                   PrintHeadFont);
}

// A page of the long form for one innings.
void PrintInningsPage(const SeriesStructure& series, const TestStructure& test, int index) {
    const InningsStructure& innings = test.innings[index];
    const int step = PrintCellHeights(4, 3);
    PrintCentredAt(kMiddleColumn, PrintLineY(2), InningsHeading(series, test, index),
                   PrintHeadFont);
    const int heads = PrintLineY(5);
    PrintRightAt(77, heads, "Runs", PrintFooterFont);
    PrintRightAt(82, heads, "Balls", PrintFooterFont);
    PrintRightAt(85, heads, "4s", PrintFooterFont);
    PrintRightAt(88, heads, "6s", PrintFooterFont);
    // From here down, the places on the page follow from the y each part returns, so a short
    // batting card draws up everything below it.
    int y = PrintBattingLines(series, test, innings, PrintLineY(7), step, Layout::Long);
    PrintExtrasLine(innings, y);
    y += PrintCellHeights(3, 2);
    PrintTotalLine(innings, y);
    y += 3 * PrintCellHeight;
    y = PrintBowlingLines(series, test, innings, y, step);
    y += PrintCellHeights(5, 3);
    PrintCentredAt(kMiddleColumn, y, "Fall of Wickets", PrintBoldFont);
    y += 2 * PrintCellHeight;
    // A wicket records the position of the man out in the batting XI, so his name needs the
    // batting side, whereas the bowlers above were named from the fielding side.
    const int batting = innings.battingSide & 1;
    for (int wicket = 0; wicket < FallenWickets(innings); ++wicket) {
        const FallOfWicket& fall = innings.fallOfWickets[wicket];
        PrintRightAt(36, y, Formatted("%d", int(fall.total)));
        PrintLeftAt(38, y, XIDisplayName(series, test, batting, fall.batsmanOut));
        y += step;
    }
}

} // namespace

// The draw function holds references to the series and the Test, so both must stay alive and
// unchanged until PrintReport returns. The page number is ignored, as there is one page.
bool PrintScoreboard(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    return PrintReport(kReportName, kColumns, kOnePageLines, 1,
                       [&](int) { PrintOnePage(series, test, testIndex); });
}

// The innings played are gathered before the job starts, because the number of pages must be known
// when PrintReport is called.
bool PrintLongScoreboard(const SeriesStructure& series, const TestStructure& test, int testIndex) {
    int played[4];
    int count = 0;
    for (int index = 0; index < 4; ++index) {
        if (IsPlayedInnings(test.innings[index])) {
            played[count++] = index;
        }
    }
    // Page 0 holds the teams and page n the innings at played[n - 1]. With innings 0, 1 and 2
    // played there are four pages, and page 3 shows innings 2. With none played the teams' page is
    // printed alone.
    return PrintReport(kReportName, kColumns, kLongLines, 1 + count, [&](int page) {
        if (page == 0) {
            PrintTeamsPage(series, test, testIndex);
        } else {
            PrintInningsPage(series, test, played[page - 1]);
        }
    });
}
