// How the text reports and HTML pages lay out each record list.
#include "reports/record_list_layouts.h"

#include <iterator>

namespace {

using namespace placed;
using C = ListCell;
using Line = std::span<const ListPlacement>;

// The fixed lists, text and page.
constexpr ListPlacement kHighestInningsHeads[] = {Left(18, "Runs"), Left(42, "Venue")};
// A Right placement ends at the edge where a Left one with the same number begins. Here the total
// and its dash end at 21 and the wickets follow at once, so the two read as one figure however
// many digits the total has.
constexpr ListPlacement kHighestInningsEntry[] = {Right(21, C::Total, "-"), Left(21, C::Wickets),
                                                  Left(27, C::Squads), Left(42, C::Venue)};
// The page drops the text's left indent: each placement stands 16 columns further left, so 18
// becomes 2 and 42 becomes 26. Heads and entry must move by the same amount to stay in line.
constexpr ListPlacement kHighestInningsPageHeads[] = {Left(2, "Runs"), Left(26, "Venue")};
constexpr ListPlacement kHighestInningsPageEntry[] = {Right(5, C::Total, "-"), Left(5, C::Wickets),
                                                      Left(11, C::Squads), Left(26, C::Venue)};

constexpr ListPlacement kLowestInningsHeads[] = {Right(22, "Runs"), Left(40, "Venue")};
// No wickets are shown for these totals, so the total ends exactly under its head at 22 and needs
// no dash.
constexpr ListPlacement kLowestInningsEntry[] = {Right(22, C::Total), Left(25, C::Squads),
                                                 Left(40, C::Venue)};
// These are the text's columns less 19, as 22 becomes 3 and 40 becomes 21.
constexpr ListPlacement kLowestInningsPageHeads[] = {Right(3, "Runs"), Left(21, "Venue")};
constexpr ListPlacement kLowestInningsPageEntry[] = {Right(3, C::Total), Left(6, C::Squads),
                                                     Left(21, C::Venue)};

constexpr ListPlacement kHighestScoresHeads[] = {Right(10, "Runs"), Left(13, "Player"),
                                                 Left(53, "Venue")};
// The not out mark begins at the edge where the runs end, so it touches the score without pushing
// the digits out of line. The squads at 38 have no head of their own.
constexpr ListPlacement kHighestScoresEntry[] = {Right(10, C::Runs), Left(10, C::NotOutMark),
                                                 Left(13, C::Player), Left(38, C::Squads),
                                                 Left(53, C::Venue)};
// The page stands 6 columns left of the text: 10, 13 and 53 become 4, 7 and 47.
constexpr ListPlacement kHighestScoresPageHeads[] = {Right(4, "Runs"), Left(7, "Player"),
                                                     Left(47, "Venue")};
constexpr ListPlacement kHighestScoresPageEntry[] = {Right(4, C::Runs), Left(4, C::NotOutMark),
                                                     Left(7, C::Player), Left(32, C::Squads),
                                                     Left(47, C::Venue)};

constexpr ListPlacement kPartnershipsHeads[] = {Right(3, "Runs"), Left(5, "Players"),
                                                Left(61, "Venue")};
// One cell holds both batsmen, so it is given 43 columns, from 5 to the squads at 48, where the
// single player of the highest scores has 25.
constexpr ListPlacement kPartnershipsEntry[] = {Right(3, C::Runs), Left(3, C::NotOutMark),
                                                Left(5, C::Batsmen), Left(48, C::Squads),
                                                Left(61, C::Venue)};
// This page is one column to the right of its text, not to the left as most of the pages here are:
// 3 becomes 4 and 61 becomes 62.
constexpr ListPlacement kPartnershipsPageHeads[] = {Right(4, "Runs"), Left(6, "Players"),
                                                    Left(62, "Venue")};
constexpr ListPlacement kPartnershipsPageEntry[] = {Right(4, C::Runs), Left(4, C::NotOutMark),
                                                    Left(6, C::Batsmen), Left(49, C::Squads),
                                                    Left(62, C::Venue)};

// The head is centred on 7, beside the dash, because the analysis grows both ways from there and
// has no fixed edge to align with.
constexpr ListPlacement kBowlingHeads[] = {Centre(7, "Analysis"), Left(14, "Player"),
                                           Left(54, "Venue")};
// The dash is a placement of its own between the wickets, which end at 6, and the runs, which
// begin at 7. Figures of 7 for 43 read as "7-43", with the dashes of all entries in one column.
constexpr ListPlacement kBowlingEntry[] = {Right(6, C::Wickets), Left(6, "-"),
                                           Left(7, C::Runs),     Left(14, C::Player),
                                           Left(39, C::Squads),  Left(54, C::Venue)};
constexpr ListPlacement kBowlingPageHeads[] = {Left(0, "Analysis"), Left(10, "Player"),
                                               Left(50, "Venue")};
// The analysis moves 3 columns left of the text's and the rest of the entry 4, so 6 becomes 3
// while 14 becomes 10. A change to the text's columns can't be carried over with a single shift.
constexpr ListPlacement kBowlingPageEntry[] = {Right(3, C::Wickets), Left(3, "-"),
                                               Left(4, C::Runs),     Left(10, C::Player),
                                               Left(35, C::Squads),  Left(50, C::Venue)};

constexpr ListPlacement kCatchesHeads[] = {Right(8, "Ct"), Left(11, "Player"), Left(51, "Venue")};
// The innings list and the Test list share this layout, so a change here alters both.
constexpr ListPlacement kCatchesEntry[] = {Right(8, C::Catches), Left(11, C::Player),
                                           Left(36, C::Squads), Left(51, C::Venue)};
// The page is the text moved 6 columns left, which brings the catches to end at 2, at the very
// edge.
constexpr ListPlacement kCatchesPageHeads[] = {Right(2, "Ct"), Left(5, "Player"),
                                               Left(45, "Venue")};
constexpr ListPlacement kCatchesPageEntry[] = {Right(2, C::Catches), Left(5, C::Player),
                                               Left(30, C::Squads), Left(45, C::Venue)};

// The totals end a column left of their head.
constexpr ListPlacement kDismissalsHeads[] = {Right(6, "Total"), Left(8, "Player"), Right(34, "Ct"),
                                              Right(38, "St"), Left(56, "Venue")};
// The total is followed by its two parts, catches and stumpings, whose columns end with their
// heads at 34 and 38. The lists for an innings and for a Test both use this layout.
constexpr ListPlacement kDismissalsEntry[] = {Right(5, C::Dismissals), Left(8, C::Player),
                                              Right(34, C::Catches),   Right(38, C::Stumpings),
                                              Left(41, C::Squads),     Left(56, C::Venue)};
constexpr ListPlacement kDismissalsPageHeads[] = {
    Right(5, "Total"), Left(7, "Player"), Right(33, "Ct"), Right(37, "St"), Left(55, "Venue")};
// The page stands one column left of the text throughout, and the total keeps its step from the
// head: 4 under a head that ends at 5.
constexpr ListPlacement kDismissalsPageEntry[] = {Right(4, C::Dismissals), Left(7, C::Player),
                                                  Right(33, C::Catches),   Right(37, C::Stumpings),
                                                  Left(40, C::Squads),     Left(55, C::Venue)};

constexpr ListPlacement kPointsTestHeads[] = {Right(10, "Pts"), Left(13, "Player"),
                                              Left(53, "Venue")};
// This has the same columns as the text of the highest scores, with points for runs and no mark
// beside them.
constexpr ListPlacement kPointsTestEntry[] = {Right(10, C::Points), Left(13, C::Player),
                                              Left(38, C::Squads), Left(53, C::Venue)};
// The page is the text less 3 columns, so 10, 13 and 53 become 7, 10 and 50.
constexpr ListPlacement kPointsTestPageHeads[] = {Right(7, "Pts"), Left(10, "Player"),
                                                  Left(50, "Venue")};
constexpr ListPlacement kPointsTestPageEntry[] = {Right(7, C::Points), Left(10, C::Player),
                                                  Left(35, C::Squads), Left(50, C::Venue)};

constexpr ListPlacement kRunsSeriesHeads[] = {
    Right(6, "Runs"),  Left(8, "Player"), Right(49, "T"),   Right(53, "I"), Right(57, "NO"),
    Right(65, "Avge"), Right(70, "HS"),   Right(74, "100"), Right(77, "50")};
// The mark for an unbeaten highest score has column 70 to itself. The hundreds end at 74, so with
// up to three digits they stay clear of it.
constexpr ListPlacement kRunsSeriesEntry[] = {
    Right(6, C::Runs),      Left(8, C::Player),    Left(33, C::Squads),
    Right(49, C::Tests),    Right(53, C::Innings), Right(57, C::NotOuts),
    Right(65, C::Average),  Right(70, C::Highest), Left(70, C::HighestNotOutMark),
    Right(74, C::Hundreds), Right(77, C::Fifties)};
// The page moves the whole table 2 columns left, from the runs at 6, now 4, to the fifties at 77,
// now 75.
constexpr ListPlacement kRunsSeriesPageHeads[] = {
    Right(4, "Runs"),  Left(6, "Player"), Right(47, "T"),   Right(51, "I"), Right(55, "NO"),
    Right(63, "Avge"), Right(68, "HS"),   Right(72, "100"), Right(75, "50")};
constexpr ListPlacement kRunsSeriesPageEntry[] = {
    Right(4, C::Runs),      Left(6, C::Player),    Left(31, C::Squads),
    Right(47, C::Tests),    Right(51, C::Innings), Right(55, C::NotOuts),
    Right(63, C::Average),  Right(68, C::Highest), Left(68, C::HighestNotOutMark),
    Right(72, C::Hundreds), Right(75, C::Fifties)};

// The page has the text's columns.
constexpr ListPlacement kWicketsSeriesHeadsAbove[] = {Right(75, "5"), Right(78, "10")};
// The last two heads are completed by the line above them: "5" stands over "wI" and "10" over
// "wM", each pair with the same right edge. Moving 75 or 78 means changing both arrays and the
// entry.
constexpr ListPlacement kWicketsSeriesHeads[] = {
    Right(4, "Wkts"),  Left(6, "Player"), Right(44, "T"),    Right(50, "O"),  Right(54, "M"),
    Right(59, "Runs"), Right(66, "Avge"), Right(72, "Best"), Right(75, "wI"), Right(78, "wM")};
// The best wickets end at 70 and the best runs begin there, with no dash placed between them as in
// the best bowling lists, so a separator can only come from the cells' own text. Runs of two
// characters end at 72, in line with the head "Best".
constexpr ListPlacement kWicketsSeriesEntry[] = {Right(4, C::Wickets),
                                                 Left(6, C::Player),
                                                 Left(29, C::Squads),
                                                 Right(44, C::Tests),
                                                 Right(50, C::Overs),
                                                 Right(54, C::Maidens),
                                                 Right(59, C::Runs),
                                                 Right(66, C::Average),
                                                 Right(70, C::BestWickets),
                                                 Left(70, C::BestRuns),
                                                 Right(75, C::FiveWicketInnings),
                                                 Right(78, C::TenWicketTests)};

constexpr ListPlacement kCatchesSeriesHeads[] = {Right(19, "Ct"), Left(21, "Player"),
                                                 Right(62, "T")};
// With few columns to show, the text is set well in from the left to sit near the middle of the
// line.
constexpr ListPlacement kCatchesSeriesEntry[] = {Right(19, C::Catches), Left(21, C::Player),
                                                 Left(46, C::Squads), Right(62, C::Tests)};
// The page takes 17 columns off the text's places, so the catches end at 2 and the Tests at 45
// instead of 62.
constexpr ListPlacement kCatchesSeriesPageHeads[] = {Right(2, "Ct"), Left(4, "Player"),
                                                     Right(45, "T")};
constexpr ListPlacement kCatchesSeriesPageEntry[] = {Right(2, C::Catches), Left(4, C::Player),
                                                     Left(29, C::Squads), Right(45, C::Tests)};

constexpr ListPlacement kDismissalsSeriesHeads[] = {
    Right(16, "Total"), Left(18, "Player"), Right(59, "T"), Right(63, "Ct"), Right(67, "St")};
// Here the total ends with its head at 16, unlike the dismissals of an innings or a Test, where it
// ends one column before.
constexpr ListPlacement kDismissalsSeriesEntry[] = {
    Right(16, C::Dismissals), Left(18, C::Player),   Left(43, C::Squads),
    Right(59, C::Tests),      Right(63, C::Catches), Right(67, C::Stumpings)};
// The page is the text less 11 columns: 16, 18 and 59 become 5, 7 and 48.
constexpr ListPlacement kDismissalsSeriesPageHeads[] = {
    Right(5, "Total"), Left(7, "Player"), Right(48, "T"), Right(52, "Ct"), Right(56, "St")};
constexpr ListPlacement kDismissalsSeriesPageEntry[] = {
    Right(5, C::Dismissals), Left(7, C::Player),    Left(32, C::Squads),
    Right(48, C::Tests),     Right(52, C::Catches), Right(56, C::Stumpings)};

// The averages end a column right of their head.
constexpr ListPlacement kPointsSeriesHeads[] = {
    Right(12, "Pts"), Left(14, "Player"), Right(55, "T"), Right(64, "Ave"), Right(72, "Best")};
constexpr ListPlacement kPointsSeriesEntry[] = {Right(12, C::Points),  Left(14, C::Player),
                                                Left(39, C::Squads),   Right(55, C::Tests),
                                                Right(65, C::Average), Right(72, C::Best)};
constexpr ListPlacement kPointsSeriesPageHeads[] = {
    Right(5, "Pts"), Left(7, "Player"), Right(48, "T"), Right(57, "Ave"), Right(65, "Best")};
// The page is 7 columns left of the text, and the average keeps its extra column: it ends at 58
// under a head that ends at 57.
constexpr ListPlacement kPointsSeriesPageEntry[] = {Right(5, C::Points),   Left(7, C::Player),
                                                    Left(32, C::Squads),   Right(48, C::Tests),
                                                    Right(58, C::Average), Right(65, C::Best)};

// An empty line, with no placements. It fills the place of the line above the heads in lists with
// a single line of heads, and the last field of the ranked lists that have no page heads of their
// own.
constexpr Line kNone{};

// The rows must stand in the order of FixedList, because the enumerator's number is used as the
// index. Each row gives the title, then the text layout and the page layout, each as the line
// above the heads, the heads and the entry. The spans only point at the arrays above, which live
// as long as the program.
const FixedListReport kFixedReports[] = {
    {"Highest Innings",
     {kNone, kHighestInningsHeads, kHighestInningsEntry},
     {kNone, kHighestInningsPageHeads, kHighestInningsPageEntry}},
    {"Lowest Innings",
     {kNone, kLowestInningsHeads, kLowestInningsEntry},
     {kNone, kLowestInningsPageHeads, kLowestInningsPageEntry}},
    {"Highest Scores",
     {kNone, kHighestScoresHeads, kHighestScoresEntry},
     {kNone, kHighestScoresPageHeads, kHighestScoresPageEntry}},
    {"Highest Wicket Partnerships",
     {kNone, kPartnershipsHeads, kPartnershipsEntry},
     {kNone, kPartnershipsPageHeads, kPartnershipsPageEntry}},
    {"Best Bowling in an Innings",
     {kNone, kBowlingHeads, kBowlingEntry},
     {kNone, kBowlingPageHeads, kBowlingPageEntry}},
    {"Best Bowling in a Test",
     {kNone, kBowlingHeads, kBowlingEntry},
     {kNone, kBowlingPageHeads, kBowlingPageEntry}},
    {"Most Catches in an Innings",
     {kNone, kCatchesHeads, kCatchesEntry},
     {kNone, kCatchesPageHeads, kCatchesPageEntry}},
    {"Most Catches in a Test",
     {kNone, kCatchesHeads, kCatchesEntry},
     {kNone, kCatchesPageHeads, kCatchesPageEntry}},
    {"Most Dismissals in an Innings",
     {kNone, kDismissalsHeads, kDismissalsEntry},
     {kNone, kDismissalsPageHeads, kDismissalsPageEntry}},
    {"Most Dismissals in a Test",
     {kNone, kDismissalsHeads, kDismissalsEntry},
     {kNone, kDismissalsPageHeads, kDismissalsPageEntry}},
    {"Most Performance Points in a Test",
     {kNone, kPointsTestHeads, kPointsTestEntry},
     {kNone, kPointsTestPageHeads, kPointsTestPageEntry}},
    {"Most Runs in a Series",
     {kNone, kRunsSeriesHeads, kRunsSeriesEntry},
     {kNone, kRunsSeriesPageHeads, kRunsSeriesPageEntry}},
    {"Most Wickets in a Series",
     {kWicketsSeriesHeadsAbove, kWicketsSeriesHeads, kWicketsSeriesEntry},
     {kWicketsSeriesHeadsAbove, kWicketsSeriesHeads, kWicketsSeriesEntry}},
    {"Most Catches in a Series",
     {kNone, kCatchesSeriesHeads, kCatchesSeriesEntry},
     {kNone, kCatchesSeriesPageHeads, kCatchesSeriesPageEntry}},
    {"Most Dismissals in a Series",
     {kNone, kDismissalsSeriesHeads, kDismissalsSeriesEntry},
     {kNone, kDismissalsSeriesPageHeads, kDismissalsSeriesPageEntry}},
    {"Most Points in a Series",
     {kNone, kPointsSeriesHeads, kPointsSeriesEntry},
     {kNone, kPointsSeriesPageHeads, kPointsSeriesPageEntry}},
};

// The ranked lists' text reports.
constexpr ListPlacement kMostRunsHeads[] = {Right(8, "Runs"), Left(10, "Player"), Right(40, "T"),
                                            Right(46, "I"),   Right(51, "NO"),    Right(59, "Avge"),
                                            Right(64, "HS"),  Right(70, "100"),   Right(75, "50")};
// The ranked lists show no squads or venue, since a career belongs to no single match, and this
// leaves the player 30 columns before the Tests end at 40.
constexpr ListPlacement kMostRunsEntry[] = {Right(8, C::Runs),      Left(10, C::Player),
                                            Right(40, C::Tests),    Right(46, C::Innings),
                                            Right(51, C::NotOuts),  Right(59, C::Average),
                                            Right(64, C::Highest),  Left(64, C::HighestNotOutMark),
                                            Right(70, C::Hundreds), Right(75, C::Fifties)};

constexpr ListPlacement kBattingAverageHeads[] = {
    Right(8, "Avge"),  Left(10, "Player"), Right(40, "T"),   Right(46, "I"), Right(51, "NO"),
    Right(59, "Runs"), Right(64, "HS"),    Right(70, "100"), Right(75, "50")};
// The columns are those of the most runs list with two cells exchanged: the average leads at 8 and
// the runs take its place at 59. The column that ranks the list comes first.
constexpr ListPlacement kBattingAverageEntry[] = {
    Right(8, C::Average),   Left(10, C::Player),
    Right(40, C::Tests),    Right(46, C::Innings),
    Right(51, C::NotOuts),  Right(59, C::Runs),
    Right(64, C::Highest),  Left(64, C::HighestNotOutMark),
    Right(70, C::Hundreds), Right(75, C::Fifties)};

constexpr ListPlacement kHundredsHeads[] = {Right(25, "100s"), Left(27, "Player"), Right(57, "T")};
// The three columns are set in from the left, and the hundreds end with their head at 25.
constexpr ListPlacement kHundredsEntry[] = {Right(25, C::Hundreds), Left(27, C::Player),
                                            Right(57, C::Tests)};

// This upper line is shared by the most wickets and the best bowling average lists, so both must
// keep their last two columns at 75 and 78.
constexpr ListPlacement kBowlingHeadsAbove[] = {Right(75, "5"), Right(78, "10")};
constexpr ListPlacement kWicketsHeads[] = {
    Right(5, "Wkts"),  Left(7, "Player"), Right(35, "T"),    Right(44, "O"),  Right(50, "M"),
    Right(57, "Runs"), Right(64, "Ave"),  Right(70, "Best"), Right(75, "wI"), Right(78, "wM")};
// The best figures meet at 68, wickets to the left and runs to the right, so the join stays in one
// column. The head ends at 70, which two characters of runs just reach.
constexpr ListPlacement kWicketsEntry[] = {
    Right(5, C::Wickets),        Left(7, C::Player),
    Right(35, C::Tests),         Right(44, C::Overs),
    Right(50, C::Maidens),       Right(57, C::Runs),
    Right(64, C::Average),       Right(68, C::BestWickets),
    Left(68, C::BestRuns),       Right(75, C::FiveWicketInnings),
    Right(78, C::TenWicketTests)};

constexpr ListPlacement kBowlingAverageHeads[] = {
    Right(6, "Avge"),  Left(8, "Player"), Right(36, "T"),    Right(45, "O"),  Right(51, "M"),
    Right(58, "Runs"), Right(64, "Wkts"), Right(70, "Best"), Right(75, "wI"), Right(78, "wM")};
// Wickets and average change places against the most wickets list, and the columns up to the runs
// stand one further right: the overs end at 45 instead of 44. From 64 onwards the edges are the
// same in both.
constexpr ListPlacement kBowlingAverageEntry[] = {
    Right(6, C::Average),        Left(8, C::Player),
    Right(36, C::Tests),         Right(45, C::Overs),
    Right(51, C::Maidens),       Right(58, C::Runs),
    Right(64, C::Wickets),       Right(68, C::BestWickets),
    Left(68, C::BestRuns),       Right(75, C::FiveWicketInnings),
    Right(78, C::TenWicketTests)};

constexpr ListPlacement kMostCatchesHeads[] = {Right(24, "Ct"), Left(26, "Player"), Right(56, "T")};
// This is the layout of the hundreds list one column further left, with catches in the leading
// place.
constexpr ListPlacement kMostCatchesEntry[] = {Right(24, C::Catches), Left(26, C::Player),
                                               Right(56, C::Tests)};

constexpr ListPlacement kMostDismissalsHeads[] = {Right(18, "Total"), Left(20, "Player"),
                                                  Right(50, "T"), Right(57, "Ct"), Right(63, "St")};
// The total ends with its head at 18, and the catches and stumpings that make it up follow the
// Tests, ending at 57 and 63.
constexpr ListPlacement kMostDismissalsEntry[] = {Right(18, C::Dismissals), Left(20, C::Player),
                                                  Right(50, C::Tests), Right(57, C::Catches),
                                                  Right(63, C::Stumpings)};

// The averages end a column right of their head.
constexpr ListPlacement kMostPointsHeads[] = {Right(19, "Pts"), Left(21, "Player"), Right(51, "T"),
                                              Right(60, "Ave"), Right(67, "Best")};
constexpr ListPlacement kMostPointsEntry[] = {Right(19, C::Points), Left(21, C::Player),
                                              Right(51, C::Tests), Right(61, C::Average),
                                              Right(67, C::Best)};

constexpr ListPlacement kPointsAverageHeads[] = {
    Right(18, "Ave"), Left(20, "Player"), Right(50, "T"), Right(60, "Pts"), Right(67, "Best")};
// The average leads here and ends level with its head at 18, while in the most points list it
// stands one column past it. The points move to 60.
constexpr ListPlacement kPointsAverageEntry[] = {Right(18, C::Average), Left(20, C::Player),
                                                 Right(50, C::Tests), Right(60, C::Points),
                                                 Right(67, C::Best)};
// The page heads its first column "Avge".
constexpr ListPlacement kPointsAveragePageHeads[] = {
    Right(18, "Avge"), Left(20, "Player"), Right(50, "T"), Right(60, "Pts"), Right(67, "Best")};

// The rating's last digit stands under the first letter of its head.
constexpr ListPlacement kRatingHeads[] = {Left(26, "Rating"), Left(37, "Player")};
// Six lists share this entry: batting, bowling and fielding, each as current and highest ratings.
// The change has no head, and its 8 columns, from 29 up to the player at 37, must hold its text.
constexpr ListPlacement kRatingEntry[] = {Right(27, C::Rating), Left(29, C::Change),
                                          Left(37, C::Player)};

constexpr ListPlacement kScoringRateHeads[] = {Right(23, "S/R"), Left(27, "Player"),
                                               Right(60, "Runs")};
// The rate ends at 24, one column right of its head. The runs give the reader the weight behind
// the rate.
constexpr ListPlacement kScoringRateEntry[] = {Right(24, C::Rate), Left(27, C::Player),
                                               Right(60, C::Runs)};

constexpr ListPlacement kFiftiesHeads[] = {Right(19, "%"), Left(23, "Player"), Right(54, "I"),
                                           Right(60, "100s"), Right(65, "50s")};
// The rate ends at 21, two columns past the "%" of its head and two before the player at 23, so a
// longer head or a wider rate would need the player moved. Innings, hundreds and fifties follow as
// the counts behind the percentage.
constexpr ListPlacement kFiftiesEntry[] = {Right(21, C::Rate), Left(23, C::Player),
                                           Right(54, C::Innings), Right(60, C::Hundreds),
                                           Right(65, C::Fifties)};

constexpr ListPlacement kStrikeRateHeads[] = {Right(23, "S/R"), Left(27, "Player"),
                                              Right(60, "Wkts")};
// The same columns as the scoring rate, with wickets at 60 where that list has runs.
constexpr ListPlacement kStrikeRateEntry[] = {Right(24, C::Rate), Left(27, C::Player),
                                              Right(60, C::Wickets)};

constexpr ListPlacement kEconomyHeads[] = {Right(19, "E/R"), Left(22, "Player"), Right(56, "O"),
                                           Right(65, "R")};
// The rate ends exactly with its head at 19, unlike the other three rate lists. The overs and runs
// it rests on end at 56 and 65.
constexpr ListPlacement kEconomyEntry[] = {Right(19, C::Rate), Left(22, C::Player),
                                           Right(56, C::Overs), Right(65, C::Runs)};

// The rows follow the order of RankedList, whose number is the index. The last field holds heads
// meant for the page alone: the best points average gives them, because its first head differs
// there, and the other rows leave the field empty.
const RankedListReport kRankedReports[] = {
    {"Most Runs in Tests", {kNone, kMostRunsHeads, kMostRunsEntry}, 2, kNone},
    {"Highest Average in Tests", {kNone, kBattingAverageHeads, kBattingAverageEntry}, 2, kNone},
    {"Most Hundreds", {kNone, kHundredsHeads, kHundredsEntry}, 21, kNone},
    {"Most Wickets in Tests", {kBowlingHeadsAbove, kWicketsHeads, kWicketsEntry}, 0, kNone},
    {"Best Bowling Average in Tests",
     {kBowlingHeadsAbove, kBowlingAverageHeads, kBowlingAverageEntry},
     0,
     kNone},
    {"Most Catches in Tests", {kNone, kMostCatchesHeads, kMostCatchesEntry}, 20, kNone},
    {"Most Dismissals in Tests", {kNone, kMostDismissalsHeads, kMostDismissalsEntry}, 13, kNone},
    {"Most Points in Tests", {kNone, kMostPointsHeads, kMostPointsEntry}, 13, kNone},
    {"Best Points Average in Tests",
     {kNone, kPointsAverageHeads, kPointsAverageEntry},
     11,
     kPointsAveragePageHeads},
    {"Highest Rated Batsman", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Highest Ever Rated Batsman", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Highest Rated Bowlers", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Highest Ever Rated Bowlers", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Highest Rated Fielders", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Highest Ever Rated Fielders", {kNone, kRatingHeads, kRatingEntry}, 23, kNone},
    {"Scoring Rate per 100 Balls", {kNone, kScoringRateHeads, kScoringRateEntry}, 18, kNone},
    {"% Innings of 50 or more", {kNone, kFiftiesHeads, kFiftiesEntry}, 15, kNone},
    {"Bowling Strike Rate", {kNone, kStrikeRateHeads, kStrikeRateEntry}, 18, kNone},
    {"Bowling Economy Rate", {kNone, kEconomyHeads, kEconomyEntry}, 14, kNone},
};

} // namespace

// A list added to the end of the enum without a row here, or the reverse, stops the build once the
// last name is kept up to date. With MostPointsSeries as number 15 the table must have 16 rows.
// The check counts rows and does not see their order, so two rows exchanged would still compile.
static_assert(std::size(kFixedReports) == std::size_t(FixedList::MostPointsSeries) + 1);
// The same check for the ranked lists, where EconomyRate as number 18 calls for 19 rows.
static_assert(std::size(kRankedReports) == std::size_t(RankedList::EconomyRate) + 1);

// The value indexes the table without a range check, so it must be one of the named lists. The
// reference is to constant data that lasts for the whole run, and callers may keep it.
const FixedListReport& FixedListReportOf(FixedList list) {
    return kFixedReports[int(list)];
}

// The same conditions hold here: a named list goes in, and a reference to a lasting, constant row
// comes out.
const RankedListReport& RankedListReportOf(RankedList list) {
    return kRankedReports[int(list)];
}
