// How the printed pages lay out each record list.
#include "reports/print/record_list_print_layouts.h"

#include <cstddef>
#include <iterator>

namespace {

using namespace placed;
using C = ListCell;
using Line = std::span<const ListPlacement>;

// Describes, as constant data, where the heads and entries of each record list stand on the
// printed grid, so that one drawing routine can serve them all. A placement pairs a fixed text or
// a cell of the list with a column: Left starts there, Right ends there and Centre straddles it.
// Placements form lines, lines form a layout, and two tables indexed by the list's enum value hand
// the layouts out by reference. The order of the rows in those tables therefore decides which list
// gets which columns.
constexpr Line kNone{};

// The fixed lists.
constexpr ListPlacement kHighestInningsHeads[] = {Left(20, "Runs"), Left(45, "Venue")};
// Total, dash and wickets read as one score, such as 350-8: the total ends at 23, the dash is
// centred on 24 and the wickets start at 25, so the dashes line up whatever the number of digits.
// The squads have no head of their own.
constexpr ListPlacement kHighestInningsEntry[] = {Right(23, C::Total), Centre(24, "-"),
                                                  Left(25, C::Wickets), Left(30, C::Squads),
                                                  Left(45, C::Venue)};

// The head starts where the runs end.
constexpr ListPlacement kLowestInningsHeads[] = {Left(25, "Runs"), Left(43, "Venue")};
// The total stands alone here, with no dash or wickets after it, so the squads can start at 28,
// three columns on.
constexpr ListPlacement kLowestInningsEntry[] = {Right(25, C::Total), Left(28, C::Squads),
                                                 Left(43, C::Venue)};

constexpr ListPlacement kHighestScoresHeads[] = {Right(13, "Runs"), Left(16, "Player"),
                                                 Left(56, "Venue")};
// The runs end and the not-out mark starts at the same column, 13. The mark thus follows the last
// digit directly, and the digits line up whether or not a score has one.
constexpr ListPlacement kHighestScoresEntry[] = {Right(13, C::Runs), Left(13, C::NotOutMark),
                                                 Left(16, C::Player), Left(41, C::Squads),
                                                 Left(56, C::Venue)};

// These heads are drawn again for each wicket's block, not once at the top of the page.
constexpr ListPlacement kPartnershipsHeads[] = {Right(5, "Runs"), Left(7, "Players"),
                                                Left(67, "Venue")};
// The batsmen's cell has 45 columns, from 7 to the squads at 52, against the 25 a single player
// gets in the highest scores. That is why the runs end as far left as column 5.
constexpr ListPlacement kPartnershipsEntry[] = {Right(5, C::Runs), Left(5, C::NotOutMark),
                                                Left(7, C::Batsmen), Left(52, C::Squads),
                                                Left(67, C::Venue)};

// The head is centred on column 10, where the entry has its dash, so it stands over the whole
// analysis.
constexpr ListPlacement kBowlingHeads[] = {Centre(10, "Analysis"), Left(17, "Player"),
                                           Left(57, "Venue")};
// Wickets, dash and runs read as one analysis, such as 5-40, hinged on column 10. The innings list
// and the Test list share these lines, so a column moved here moves in both.
constexpr ListPlacement kBowlingEntry[] = {Right(9, C::Wickets), Centre(10, "-"),
                                           Left(11, C::Runs),    Left(17, C::Player),
                                           Left(42, C::Squads),  Left(57, C::Venue)};

constexpr ListPlacement kCatchesHeads[] = {Right(11, "Ct"), Left(14, "Player"), Left(54, "Venue")};
// Shared by the innings and Test lists. The squads start 25 columns after the player and the venue
// 15 after the squads, the same spacing as in the highest scores and the bowling lists.
constexpr ListPlacement kCatchesEntry[] = {Right(11, C::Catches), Left(14, C::Player),
                                           Left(39, C::Squads), Left(54, C::Venue)};

// The totals end two columns left of their head.
constexpr ListPlacement kDismissalsHeads[] = {Right(10, "Total"), Left(11, "Player"),
                                              Right(37, "Ct"), Right(41, "St"), Left(59, "Venue")};
// Catches and stumpings end at 37 and 41, between the player and the squads. The squads therefore
// start 33 columns after the player, not 25, while the venue keeps its distance of 15.
constexpr ListPlacement kDismissalsEntry[] = {Right(8, C::Dismissals), Left(11, C::Player),
                                              Right(37, C::Catches),   Right(41, C::Stumpings),
                                              Left(44, C::Squads),     Left(59, C::Venue)};

constexpr ListPlacement kPointsTestHeads[] = {Right(13, "Pts"), Left(16, "Player"),
                                              Left(56, "Venue")};
// The columns of the highest scores, with the points in place of the runs and no mark behind them.
constexpr ListPlacement kPointsTestEntry[] = {Right(13, C::Points), Left(16, C::Player),
                                              Left(41, C::Squads), Left(56, C::Venue)};

constexpr ListPlacement kRunsSeriesHeads[] = {
    Right(9, "Runs"),  Left(11, "Player"), Right(52, "T"),   Right(56, "I"), Right(60, "NO"),
    Right(68, "Avge"), Right(73, "HS"),    Right(77, "100"), Right(80, "50")};
// The highest score ends at 73 and its not-out mark at 74, both aligned right, which leaves the
// mark the single column after the score. Neither the mark nor the squads have a head. There is no
// venue cell, unlike in the innings and Test lists.
constexpr ListPlacement kRunsSeriesEntry[] = {
    Right(9, C::Runs),      Left(11, C::Player),   Left(36, C::Squads),
    Right(52, C::Tests),    Right(56, C::Innings), Right(60, C::NotOuts),
    Right(68, C::Average),  Right(73, C::Highest), Right(74, C::HighestNotOutMark),
    Right(77, C::Hundreds), Right(80, C::Fifties)};

// "wM" ends a column right of "10" and of the ten-wicket counts.
constexpr ListPlacement kWicketsSeriesHeadsAbove[] = {Right(84, "5"), Right(87, "10")};
constexpr ListPlacement kWicketsSeriesHeads[] = {
    Right(5, "Wkts"),  Left(7, "Player"), Right(47, "T"),    Right(54, "O"),  Right(59, "M"),
    Right(66, "Runs"), Right(74, "Avge"), Right(80, "Best"), Right(84, "wI"), Right(88, "wM")};
// The best bowling is two cells that meet at column 78: the wickets end there and the runs start
// there. No dash is placed between them, unlike in the analysis of the innings and Test lists. The
// head "Best" ends at 80, so it stands over the point where they meet. The last counts end at 87,
// which is past an 84-column grid and needs the 88 columns this list is given.
constexpr ListPlacement kWicketsSeriesEntry[] = {Right(5, C::Wickets),
                                                 Left(7, C::Player),
                                                 Left(32, C::Squads),
                                                 Right(47, C::Tests),
                                                 Right(54, C::Overs),
                                                 Right(59, C::Maidens),
                                                 Right(66, C::Runs),
                                                 Right(74, C::Average),
                                                 Right(78, C::BestWickets),
                                                 Left(78, C::BestRuns),
                                                 Right(84, C::FiveWicketInnings),
                                                 Right(87, C::TenWicketTests)};

constexpr ListPlacement kCatchesSeriesHeads[] = {Right(22, "Ct"), Left(24, "Player"),
                                                 Right(65, "T")};
// With only four cells the table runs from about column 22 to 65, which keeps it near column 42,
// the middle of its 84-column grid, where the title is centred.
constexpr ListPlacement kCatchesSeriesEntry[] = {Right(22, C::Catches), Left(24, C::Player),
                                                 Left(49, C::Squads), Right(65, C::Tests)};

constexpr ListPlacement kDismissalsSeriesHeads[] = {
    Right(19, "Total"), Left(21, "Player"), Right(62, "T"), Right(66, "Ct"), Right(70, "St")};
// The total ends at 19, and the two counts it is split into stand at the far right, at 66 and 70,
// after the Tests.
constexpr ListPlacement kDismissalsSeriesEntry[] = {
    Right(19, C::Dismissals), Left(21, C::Player),   Left(46, C::Squads),
    Right(62, C::Tests),      Right(66, C::Catches), Right(70, C::Stumpings)};

// The averages end a column right of their head.
constexpr ListPlacement kPointsSeriesHeads[] = {
    Right(15, "Pts"), Left(17, "Player"), Right(58, "T"), Right(67, "Ave"), Right(75, "Best")};
constexpr ListPlacement kPointsSeriesEntry[] = {Right(15, C::Points),  Left(17, C::Player),
                                                Left(42, C::Squads),   Right(58, C::Tests),
                                                Right(68, C::Average), Right(75, C::Best)};

// Indexed by the value of FixedList, so each row must stand at its enumerator's place; two rows
// swapped would still build and would print each list under the other's columns. The name is used
// for the print document only, since the title on the page comes from the list's report. More
// lines on a page make lower cells and, as the fonts follow the cell height, smaller text. The
// closing true marks the two lists with wide entries.
const PrintedListLayout kFixedLayouts[] = {
    {84, 66, "Highest Innings", {kNone, kHighestInningsHeads, kHighestInningsEntry}},
    {84, 66, "Lowest Innings", {kNone, kLowestInningsHeads, kLowestInningsEntry}},
    {84, 66, "Highest Scores", {kNone, kHighestScoresHeads, kHighestScoresEntry}},
    {88, 102, "Highest Partnerships", {kNone, kPartnershipsHeads, kPartnershipsEntry}},
    {84, 66, "Wickets Innings", {kNone, kBowlingHeads, kBowlingEntry}},
    {84, 66, "Wickets Test", {kNone, kBowlingHeads, kBowlingEntry}},
    {84, 66, "Catches Innings", {kNone, kCatchesHeads, kCatchesEntry}},
    {84, 66, "Catches Test", {kNone, kCatchesHeads, kCatchesEntry}},
    {84, 66, "Dismissals Innings", {kNone, kDismissalsHeads, kDismissalsEntry}},
    {84, 66, "Dismissals Test", {kNone, kDismissalsHeads, kDismissalsEntry}},
    {84, 66, "Points Test", {kNone, kPointsTestHeads, kPointsTestEntry}},
    {84, 96, "Runs Series", {kNone, kRunsSeriesHeads, kRunsSeriesEntry}, true},
    {88,
     96,
     "Wickets Series",
     {kWicketsSeriesHeadsAbove, kWicketsSeriesHeads, kWicketsSeriesEntry},
     true},
    {84, 66, "Catches Series", {kNone, kCatchesSeriesHeads, kCatchesSeriesEntry}},
    {84, 66, "Dismissals Series", {kNone, kDismissalsSeriesHeads, kDismissalsSeriesEntry}},
    {84, 66, "Points Series", {kNone, kPointsSeriesHeads, kPointsSeriesEntry}},
};

// The ranked lists.
constexpr ListPlacement kMostRunsHeads[] = {
    Right(13, "Runs"), Left(15, "Player"), Right(45, "T"),   Right(51, "I"), Right(56, "NO"),
    Right(64, "Avge"), Right(69, "HS"),    Right(74, "100"), Right(78, "50")};
// Ranked entries have neither squads nor venue. Wherever a ranked list shows Tests, their column
// ends 30 after the start of the player, here 45 after 15; keep that distance when moving a table
// sideways, or the names get less room.
constexpr ListPlacement kMostRunsEntry[] = {Right(13, C::Runs),     Left(15, C::Player),
                                            Right(45, C::Tests),    Right(51, C::Innings),
                                            Right(56, C::NotOuts),  Right(64, C::Average),
                                            Right(69, C::Highest),  Right(70, C::HighestNotOutMark),
                                            Right(74, C::Hundreds), Right(78, C::Fifties)};

constexpr ListPlacement kBattingAverageHeads[] = {
    Right(13, "Ave"),  Left(15, "Player"), Right(45, "T"),   Right(51, "I"), Right(56, "NO"),
    Right(64, "Runs"), Right(69, "HS"),    Right(74, "100"), Right(78, "50")};
// The same columns as the most runs, with average and runs changing places, so that the ranked
// figure comes first, ending at 13.
constexpr ListPlacement kBattingAverageEntry[] = {
    Right(13, C::Average),  Left(15, C::Player),
    Right(45, C::Tests),    Right(51, C::Innings),
    Right(56, C::NotOuts),  Right(64, C::Runs),
    Right(69, C::Highest),  Right(70, C::HighestNotOutMark),
    Right(74, C::Hundreds), Right(78, C::Fifties)};

constexpr ListPlacement kHundredsHeads[] = {Right(28, "100s"), Left(30, "Player"), Right(60, "T")};
// Three cells only, so the table starts at about column 28 to stand near the middle of the page.
constexpr ListPlacement kHundredsEntry[] = {Right(28, C::Hundreds), Left(30, C::Player),
                                            Right(60, C::Tests)};

// Shared by the wickets and the bowling average lists: both must keep "wI" ending at 83 and "wM"
// at 87, or the 5 and the 10 no longer stand over them.
constexpr ListPlacement kBowlingHeadsAbove[] = {Right(83, "5"), Right(87, "10")};
constexpr ListPlacement kWicketsHeads[] = {
    Right(6, "Wkts"),  Left(8, "Player"), Right(38, "T"),    Right(47, "O"),  Right(54, "M"),
    Right(63, "Runs"), Right(71, "Avge"), Right(78, "Best"), Right(83, "wI"), Right(87, "wM")};
// Best wickets and runs meet at column 76, with the wickets ending and the runs starting there;
// the head ends two columns further on.
constexpr ListPlacement kWicketsEntry[] = {
    Right(6, C::Wickets),        Left(8, C::Player),
    Right(38, C::Tests),         Right(47, C::Overs),
    Right(54, C::Maidens),       Right(63, C::Runs),
    Right(71, C::Average),       Right(76, C::BestWickets),
    Left(76, C::BestRuns),       Right(83, C::FiveWicketInnings),
    Right(87, C::TenWicketTests)};

constexpr ListPlacement kBowlingAverageHeads[] = {
    Right(8, "Avge"),  Left(10, "Player"), Right(40, "T"),    Right(49, "O"),  Right(56, "M"),
    Right(65, "Runs"), Right(71, "Wkts"),  Right(78, "Best"), Right(83, "wI"), Right(87, "wM")};
// Average and wickets change places against the wickets list. From the first column to the runs
// everything stands two columns further right; from 71 on the columns are the same, which lets
// both lists share the line above the heads.
constexpr ListPlacement kBowlingAverageEntry[] = {
    Right(8, C::Average),        Left(10, C::Player),
    Right(40, C::Tests),         Right(49, C::Overs),
    Right(56, C::Maidens),       Right(65, C::Runs),
    Right(71, C::Wickets),       Right(76, C::BestWickets),
    Left(76, C::BestRuns),       Right(83, C::FiveWicketInnings),
    Right(87, C::TenWicketTests)};

constexpr ListPlacement kMostCatchesHeads[] = {Right(27, "Ct"), Left(29, "Player"), Right(59, "T")};
constexpr ListPlacement kMostCatchesEntry[] = {Right(27, C::Catches), Left(29, C::Player),
                                               Right(59, C::Tests)};

constexpr ListPlacement kMostDismissalsHeads[] = {Right(21, "Total"), Left(23, "Player"),
                                                  Right(53, "T"), Right(60, "Ct"), Right(66, "St")};
// The total comes first as the ranked figure, and its two parts follow the Tests at 60 and 66.
constexpr ListPlacement kMostDismissalsEntry[] = {Right(21, C::Dismissals), Left(23, C::Player),
                                                  Right(53, C::Tests), Right(60, C::Catches),
                                                  Right(66, C::Stumpings)};

// The average ends a cell right of its head.
constexpr ListPlacement kMostPointsHeads[] = {Right(22, "Pts"), Left(24, "Player"), Right(54, "T"),
                                              Right(63, "Ave"), Right(70, "Best")};
constexpr ListPlacement kMostPointsEntry[] = {Right(22, C::Points), Left(24, C::Player),
                                              Right(54, C::Tests), Right(64, C::Average),
                                              Right(70, C::Best)};

constexpr ListPlacement kPointsAverageHeads[] = {
    Right(21, "Ave"), Left(23, "Player"), Right(53, "T"), Right(63, "Pts"), Right(70, "Best")};
// Here the average is the ranked figure and ends at 21 together with its head, so the one-column
// shift of the most points list does not apply.
constexpr ListPlacement kPointsAverageEntry[] = {Right(21, C::Average), Left(23, C::Player),
                                                 Right(53, C::Tests), Right(63, C::Points),
                                                 Right(70, C::Best)};

constexpr ListPlacement kRatingHeads[] = {Centre(31, "Rating"), Left(40, "Player")};
// The rating ends at 30 and the change starts at 32; the head is centred on 31, in the gap between
// them, and so covers both.
constexpr ListPlacement kRatingEntry[] = {Right(30, C::Rating), Left(32, C::Change),
                                          Left(40, C::Player)};

constexpr ListPlacement kScoringRateHeads[] = {Right(27, "S/R"), Left(30, "Player"),
                                               Right(63, "Runs")};
// The runs are shown beside the rate they belong to; no Tests or innings are printed.
constexpr ListPlacement kScoringRateEntry[] = {Right(27, C::Rate), Left(30, C::Player),
                                               Right(63, C::Runs)};

constexpr ListPlacement kFiftiesHeads[] = {Centre(23, "%"), Left(26, "Player"), Right(57, "I"),
                                           Right(63, "100s"), Right(68, "50s")};
// The rate ends at 24 while its head is centred on 23, so the sign stands over the middle of a
// figure about two cells wide.
constexpr ListPlacement kFiftiesEntry[] = {Right(24, C::Rate), Left(26, C::Player),
                                           Right(57, C::Innings), Right(63, C::Hundreds),
                                           Right(68, C::Fifties)};

constexpr ListPlacement kStrikeRateHeads[] = {Right(27, "S/R"), Left(30, "Player"),
                                              Right(63, "Wkts")};
// The columns of the scoring rate list, with wickets in place of runs.
constexpr ListPlacement kStrikeRateEntry[] = {Right(27, C::Rate), Left(30, C::Player),
                                              Right(63, C::Wickets)};

constexpr ListPlacement kEconomyHeads[] = {Right(22, "E/R"), Left(25, "Player"), Right(59, "O"),
                                           Right(68, "R")};
// The rate is followed by the two figures behind it: overs ending at 59 and runs at 68.
constexpr ListPlacement kEconomyEntry[] = {Right(22, C::Rate), Left(25, C::Player),
                                           Right(59, C::Overs), Right(68, C::Runs)};

// One layout for the six rating lists, current and highest for each discipline; a change here
// moves them all.
constexpr ListLayout kRatingLayout{kNone, kRatingHeads, kRatingEntry};

// The ranked lists' pages have room for their sixty entries, from line 7 a cell and a half
// apart, above the footer.
constexpr int kRankedLines = 100;

const PrintedListLayout kRankedLayouts[] = {
    {84, kRankedLines, "Runs Tests", {kNone, kMostRunsHeads, kMostRunsEntry}},
    {84, kRankedLines, "Batting Average", {kNone, kBattingAverageHeads, kBattingAverageEntry}},
    {84, kRankedLines, "Hundreds", {kNone, kHundredsHeads, kHundredsEntry}},
    {88, kRankedLines, "Wickets", {kBowlingHeadsAbove, kWicketsHeads, kWicketsEntry}},
    {88,
     kRankedLines,
     "Bowling Average",
     {kBowlingHeadsAbove, kBowlingAverageHeads, kBowlingAverageEntry}},
    {84, kRankedLines, "Fielder", {kNone, kMostCatchesHeads, kMostCatchesEntry}},
    {84, kRankedLines, "Keeper", {kNone, kMostDismissalsHeads, kMostDismissalsEntry}},
    {84, kRankedLines, "Points", {kNone, kMostPointsHeads, kMostPointsEntry}},
    {84, kRankedLines, "Rating Average", {kNone, kPointsAverageHeads, kPointsAverageEntry}},
    {84, kRankedLines, "Batting Rating", kRatingLayout},
    {84, kRankedLines, "Highest Batting Rating", kRatingLayout},
    {84, kRankedLines, "Bowling Rating", kRatingLayout},
    {84, kRankedLines, "Highest Bowling Rating", kRatingLayout},
    {84, kRankedLines, "Fielding Rating", kRatingLayout},
    {84, kRankedLines, "Highest Fielding Rating", kRatingLayout},
    {84, kRankedLines, "Batting Scoring Rate", {kNone, kScoringRateHeads, kScoringRateEntry}},
    {84, kRankedLines, "% Innings over 50", {kNone, kFiftiesHeads, kFiftiesEntry}},
    {84, kRankedLines, "Bowling Strike Rate", {kNone, kStrikeRateHeads, kStrikeRateEntry}},
    {84, kRankedLines, "Economy Rate", {kNone, kEconomyHeads, kEconomyEntry}},
};

} // namespace

// Ties each table's length to the last enumerator named here: sixteen fixed layouts need
// MostPointsSeries to be 15, and nineteen ranked ones need EconomyRate to be 18. An enumerator put
// in before the last one without a row fails the build. One added after it goes unnoticed until
// the name here is changed too, and the order of the rows is not checked at all.
static_assert(std::size(kFixedLayouts) == std::size_t(FixedList::MostPointsSeries) + 1);
static_assert(std::size(kRankedLayouts) == std::size_t(RankedList::EconomyRate) + 1);

// The value must be one of the enumerators, as the index is not checked. The layout lives as long
// as the program, so a drawing function may keep the reference.
const PrintedListLayout& FixedListPrintLayout(FixedList list) {
    return kFixedLayouts[int(list)];
}

const PrintedListLayout& RankedListPrintLayout(RankedList list) {
    return kRankedLayouts[int(list)];
}
