// How each record-list box lays out its list.
#include "competition/record_list_box_layouts.h"

#include <cstddef>
#include <iterator>

namespace {

using namespace placed;
using C = ListCell;
using Line = std::span<const ListPlacement>;

// Holds the column layouts of the record-list boxes as constant tables and hands one out for a
// given list. A look joins a box name, a width in columns and three lines: an upper heading line,
// the main heading line and the line of an entry. Heading lines place fixed texts, while entry
// lines place cells, so one entry line serves every entry of a list. The two lookup functions use
// the list's enumerator as an index, so the rows of both tables must stay in enumerator order.
constexpr Line kNone{};

// The heading starts at column 3 because it stands over the whole score, which runs from the total
// across the dash to the wickets.
constexpr ListPlacement kHighestInningsHeads[] = {Left(3, "Runs"), Left(27, "Venue")};
// A score such as 452-7 is put together from three placements: the total ends at column 5, the
// dash is centred on 6 and the wickets start at 7. Totals of any length therefore keep their
// dashes in one line. Move the three together.
constexpr ListPlacement kHighestInningsEntry[] = {Right(5, C::Total), Centre(6, "-"),
                                                  Left(7, C::Wickets), Left(12, C::Squads),
                                                  Left(27, C::Venue)};

// Without the dash and wickets the squads and venue start four columns further left than in the
// highest innings list, at 8 and 23, and the box is four columns narrower, 44 against 48.
constexpr ListPlacement kLowestInningsHeads[] = {Right(5, "Runs"), Left(23, "Venue")};
constexpr ListPlacement kLowestInningsEntry[] = {Right(5, C::Total), Left(8, C::Squads),
                                                 Left(23, C::Venue)};

// The squads at column 33 have no heading of their own, as in the other lists that show them.
constexpr ListPlacement kHighestScoresHeads[] = {Right(5, "Runs"), Left(8, "Player"),
                                                 Left(48, "Venue")};
// The runs end and the mark begins at the same column 5, so the mark touches the last digit
// however many digits there are. The player has 25 columns before the squads and the squads 15
// before the venue, a spacing the other single-player lists with a venue mostly repeat.
constexpr ListPlacement kHighestScoresEntry[] = {Right(5, C::Runs), Left(5, C::NotOutMark),
                                                 Left(8, C::Player), Left(33, C::Squads),
                                                 Left(48, C::Venue)};

constexpr ListPlacement kPartnershipsHeads[] = {Right(5, "Runs"), Left(7, "Players"),
                                                Left(67, "Venue")};
// The batsmen get 45 columns, from 7 to 52, where a single player in the highest scores list gets
// 25.
constexpr ListPlacement kPartnershipsEntry[] = {Right(5, C::Runs), Left(5, C::NotOutMark),
                                                Left(7, C::Batsmen), Left(52, C::Squads),
                                                Left(67, C::Venue)};

// The half column centres the heading on the whole analysis. At one column a character, 7-45
// covers columns 2 to 7, whose middle is 4.5.
constexpr ListPlacement kBowlingHeads[] = {Centre(4.5f, "Analysis"), Left(11, "Player"),
                                           Left(51, "Venue")};
// The wickets come before the dash and the runs after it, the reverse of an innings score. Both
// the innings and the Test box use this line, so a change here moves both.
constexpr ListPlacement kBowlingEntry[] = {Right(3, C::Wickets), Centre(4, "-"),
                                           Left(5, C::Runs),     Left(11, C::Player),
                                           Left(36, C::Squads),  Left(51, C::Venue)};

constexpr ListPlacement kCatchesHeads[] = {Right(4, "Ct"), Left(7, "Player"), Left(47, "Venue")};
constexpr ListPlacement kCatchesEntry[] = {Right(4, C::Catches), Left(7, C::Player),
                                           Left(32, C::Squads), Left(47, C::Venue)};

// The heading is centred because it is wider than the numbers below: at one column a character it
// covers 0 to 5, whereas ending it at column 3 like the totals would push it past the left edge.
constexpr ListPlacement kDismissalsHeads[] = {Centre(2.5f, "Total"), Left(6, "Player"),
                                              Right(32, "Ct"), Right(36, "St"), Left(54, "Venue")};
constexpr ListPlacement kDismissalsEntry[] = {Right(3, C::Dismissals), Left(6, C::Player),
                                              Right(32, C::Catches),   Right(36, C::Stumpings),
                                              Left(39, C::Squads),     Left(54, C::Venue)};

constexpr ListPlacement kPointsTestHeads[] = {Right(6, "Pts"), Left(9, "Player"),
                                              Left(49, "Venue")};
constexpr ListPlacement kPointsTestEntry[] = {Right(6, C::Points), Left(9, C::Player),
                                              Left(34, C::Squads), Left(49, C::Venue)};

constexpr ListPlacement kRunsSeriesHeads[] = {
    Right(5, "Runs"),  Left(7, "Player"), Right(48, "T"),   Right(52, "I"), Right(56, "NO"),
    Right(64, "Avge"), Right(69, "HS"),   Right(73, "100"), Right(76, "50")};
// Series entries place no venue; the Tests and the batting figures follow the squads instead. The
// not out mark ends at column 70, one past the highest score, so a one-column mark fills 69 to 70
// and stays clear of the hundreds that end at 73.
constexpr ListPlacement kRunsSeriesEntry[] = {
    Right(5, C::Runs),      Left(7, C::Player),    Left(32, C::Squads),
    Right(48, C::Tests),    Right(52, C::Innings), Right(56, C::NotOuts),
    Right(64, C::Average),  Right(69, C::Highest), Right(70, C::HighestNotOutMark),
    Right(73, C::Hundreds), Right(76, C::Fifties)};

// The upper halves of two stacked headings: 5 stands over wI and 10 over wM. Their columns 83 and
// 87 must match those in the heading line below and in the entry.
constexpr ListPlacement kWicketsSeriesHeadsAbove[] = {Right(83, "5"), Right(87, "10")};
constexpr ListPlacement kWicketsSeriesHeads[] = {
    Right(5, "Wkts"),  Left(7, "Player"), Right(47, "T"),    Right(54, "O"),  Right(59, "M"),
    Right(66, "Runs"), Right(74, "Avge"), Right(80, "Best"), Right(83, "wI"), Right(87, "wM")};
// The best figures are two cells that meet at column 78, with no dash placed between them as there
// is in the single-innings analysis. The heading ends at 80 so that its four letters lie around
// that meeting point.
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
                                                 Right(83, C::FiveWicketInnings),
                                                 Right(87, C::TenWicketTests)};

constexpr ListPlacement kCatchesSeriesHeads[] = {Right(4, "Ct"), Left(6, "Player"), Right(47, "T")};
constexpr ListPlacement kCatchesSeriesEntry[] = {Right(4, C::Catches), Left(6, C::Player),
                                                 Left(31, C::Squads), Right(47, C::Tests)};

// The numbers end at column 5 here, which leaves room for the five-letter heading to end there too
// instead of being centred.
constexpr ListPlacement kDismissalsSeriesHeads[] = {
    Right(5, "Total"), Left(7, "Player"), Right(48, "T"), Right(52, "Ct"), Right(55, "St")};
constexpr ListPlacement kDismissalsSeriesEntry[] = {
    Right(5, C::Dismissals), Left(7, C::Player),    Left(32, C::Squads),
    Right(48, C::Tests),     Right(52, C::Catches), Right(55, C::Stumpings)};

constexpr ListPlacement kPointsSeriesHeads[] = {Right(7, "Pts"), Left(9, "Player"), Right(50, "T"),
                                                Right(59, "Ave"), Right(67, "Best")};
// The average ends one column to the right of its heading, 60 against 59. The two career points
// lists keep the same step, so shift heading and cell by the same amount.
constexpr ListPlacement kPointsSeriesEntry[] = {Right(7, C::Points),   Left(9, C::Player),
                                                Left(34, C::Squads),   Right(50, C::Tests),
                                                Right(60, C::Average), Right(67, C::Best)};

// Indexed by the value of FixedList, so a new list needs its row at the enumerator's position. The
// innings and Test boxes of bowlers, fielders and keepers share their layouts and differ in the
// box name alone.
const RecordListBoxLook kFixedLooks[] = {
    {"HighestInningsBox", 48, {kNone, kHighestInningsHeads, kHighestInningsEntry}},
    {"LowestInningsBox", 44, {kNone, kLowestInningsHeads, kLowestInningsEntry}},
    {"HighestScoresBox", 69, {kNone, kHighestScoresHeads, kHighestScoresEntry}},
    {"HighestPartnershipsBox", 88, {kNone, kPartnershipsHeads, kPartnershipsEntry}},
    {"WicketsInningsBox", 72, {kNone, kBowlingHeads, kBowlingEntry}},
    {"WicketsTestBox", 72, {kNone, kBowlingHeads, kBowlingEntry}},
    {"FielderInningsBox", 68, {kNone, kCatchesHeads, kCatchesEntry}},
    {"FielderTestBox", 68, {kNone, kCatchesHeads, kCatchesEntry}},
    {"KeeperInningsBox", 75, {kNone, kDismissalsHeads, kDismissalsEntry}},
    {"KeeperTestBox", 75, {kNone, kDismissalsHeads, kDismissalsEntry}},
    {"PointsTestBox", 70, {kNone, kPointsTestHeads, kPointsTestEntry}},
    {"RunsSeriesBox", 77, {kNone, kRunsSeriesHeads, kRunsSeriesEntry}},
    {"WktsSeriesBox", 88, {kWicketsSeriesHeadsAbove, kWicketsSeriesHeads, kWicketsSeriesEntry}},
    {"FielderSeriesBox", 48, {kNone, kCatchesSeriesHeads, kCatchesSeriesEntry}},
    {"KeeperSeriesBox", 56, {kNone, kDismissalsSeriesHeads, kDismissalsSeriesEntry}},
    {"PointsSeriesBox", 68, {kNone, kPointsSeriesHeads, kPointsSeriesEntry}},
};

// M heads the Tests here and in the keepers' career list, while in the bowling lists M heads the
// maidens and T the Tests.
constexpr ListPlacement kRunsTestsHeads[] = {
    Right(8, "Runs"),  Left(10, "Player"), Right(40, "M"),   Right(46, "I"), Right(51, "NO"),
    Right(59, "Avge"), Right(64, "HS"),    Right(69, "100"), Right(73, "50")};
constexpr ListPlacement kRunsTestsEntry[] = {
    Right(8, C::Runs),      Left(10, C::Player),
    Right(40, C::Tests),    Right(46, C::Innings),
    Right(51, C::NotOuts),  Right(59, C::Average),
    Right(64, C::Highest),  Right(65, C::HighestNotOutMark),
    Right(69, C::Hundreds), Right(73, C::Fifties)};

constexpr ListPlacement kBattingAverageHeads[] = {
    Right(8, "Avge"),  Left(10, "Player"), Right(40, "T"),   Right(46, "I"), Right(51, "NO"),
    Right(59, "Runs"), Right(64, "HS"),    Right(69, "100"), Right(73, "50")};
// The runs list's layout with the average and the runs changing places, at columns 8 and 59. The
// runs come from RunsOrBlank rather than from the Runs cell, so filling Runs alone does not fill
// this column.
constexpr ListPlacement kBattingAverageEntry[] = {
    Right(8, C::Average),   Left(10, C::Player),
    Right(40, C::Tests),    Right(46, C::Innings),
    Right(51, C::NotOuts),  Right(59, C::RunsOrBlank),
    Right(64, C::Highest),  Right(65, C::HighestNotOutMark),
    Right(69, C::Hundreds), Right(73, C::Fifties)};

constexpr ListPlacement kHundredsHeads[] = {Right(5, "100s"), Left(7, "Player"), Right(37, "T")};
constexpr ListPlacement kHundredsEntry[] = {Right(5, C::Hundreds), Left(7, C::Player),
                                            Right(37, C::Tests)};

// Shared by the wickets and the bowling average boxes, so both must keep their last two columns at
// 83 and 87.
constexpr ListPlacement kBowlingHeadsAbove[] = {Right(83, "5"), Right(87, "10")};
constexpr ListPlacement kWicketsHeads[] = {
    Right(6, "Wkts"),  Left(8, "Player"), Right(38, "T"),    Right(47, "O"),  Right(54, "M"),
    Right(63, "Runs"), Right(71, "Avge"), Right(78, "Best"), Right(83, "wI"), Right(87, "wM")};
// The best figures meet at column 76, two before the end of their heading, the same step as in the
// series list.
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
// The average leads and the wickets take over column 71, where the wickets list has its average.
// The columns from the player to the runs lie two further right than there; those from 71 on are
// the same.
constexpr ListPlacement kBowlingAverageEntry[] = {
    Right(8, C::Average),        Left(10, C::Player),
    Right(40, C::Tests),         Right(49, C::Overs),
    Right(56, C::Maidens),       Right(65, C::Runs),
    Right(71, C::Wickets),       Right(76, C::BestWickets),
    Left(76, C::BestRuns),       Right(83, C::FiveWicketInnings),
    Right(87, C::TenWicketTests)};

constexpr ListPlacement kFielderTestsHeads[] = {Right(7, "Ct"), Left(9, "Player"), Right(39, "T")};
constexpr ListPlacement kFielderTestsEntry[] = {Right(7, C::Catches), Left(9, C::Player),
                                                Right(39, C::Tests)};

constexpr ListPlacement kKeeperTestsHeads[] = {Right(7, "Total"), Left(9, "Player"), Right(39, "M"),
                                               Right(46, "Ct"), Right(52, "St")};
constexpr ListPlacement kKeeperTestsEntry[] = {Right(7, C::Dismissals), Left(9, C::Player),
                                               Right(39, C::Tests), Right(46, C::Catches),
                                               Right(52, C::Stumpings)};

constexpr ListPlacement kPointsTestsHeads[] = {Right(10, "Pts"), Left(12, "Player"), Right(42, "T"),
                                               Right(50, "Ave"), Right(58, "Best")};
constexpr ListPlacement kPointsTestsEntry[] = {Right(10, C::Points), Left(12, C::Player),
                                               Right(42, C::Tests), Right(51, C::Average),
                                               Right(58, C::Best)};

constexpr ListPlacement kRatingAverageHeads[] = {
    Right(8, "Ave"), Left(11, "Player"), Right(41, "T"), Right(51, "Pts"), Right(58, "Best")};
constexpr ListPlacement kRatingAverageEntry[] = {Right(9, C::Average), Left(11, C::Player),
                                                 Right(41, C::Tests), Right(51, C::Points),
                                                 Right(58, C::Best)};

// One heading covers two cells, the rating that ends at column 6 and the change that starts at 8.
// All six rating boxes use this pair of lines, current and highest ratings alike.
constexpr ListPlacement kRatingHeads[] = {Right(10, "Rating"), Left(16, "Player")};
constexpr ListPlacement kRatingEntry[] = {Right(6, C::Rating), Left(8, C::Change),
                                          Left(16, C::Player)};

// The rate is runs per hundred balls: 450 runs from 900 balls give 50. The runs are shown beside
// it, the balls are not.
constexpr ListPlacement kBattingSRHeads[] = {Right(7, "S/R"), Left(10, "Player"),
                                             Right(43, "Runs")};
constexpr ListPlacement kBattingSREntry[] = {Right(8, C::Rate), Left(10, C::Player),
                                             Right(43, C::Runs)};

constexpr ListPlacement kPercent50Heads[] = {Right(6, "%"), Left(10, "Player"), Right(41, "I"),
                                             Right(47, "100s"), Right(52, "50s")};
// Shows all the figures behind the rate, which counts hundreds and fifties together: 2 hundreds
// and 3 fifties in 10 innings give 50.
constexpr ListPlacement kPercent50Entry[] = {Right(8, C::Rate), Left(10, C::Player),
                                             Right(41, C::Innings), Right(47, C::Hundreds),
                                             Right(52, C::Fifties)};

constexpr ListPlacement kBowlingSRHeads[] = {Right(7, "S/R"), Left(10, "Player"),
                                             Right(43, "Wkts")};
// The rate is balls per wicket, so 1200 balls for 20 wickets give 60, and this list runs from the
// lowest rate up.
constexpr ListPlacement kBowlingSREntry[] = {Right(8, C::Rate), Left(10, C::Player),
                                             Right(43, C::Wickets)};

constexpr ListPlacement kEconomyHeads[] = {Right(8, "E/R"), Left(10, "Player"), Right(44, "O"),
                                           Right(53, "R")};
// The rate is runs per six balls: 450 runs from 900 balls give 3. The overs and runs beside it are
// the two sides of that division.
constexpr ListPlacement kEconomyEntry[] = {Right(8, C::Rate), Left(10, C::Player),
                                           Right(44, C::Overs), Right(53, C::Runs)};

// Indexed by the value of RankedList: BowlingAverage is 4 and finds the fifth row. The four rate
// lists stand last, as IsRateList takes every list from ScoringRate on for one.
const RecordListBoxLook kRankedLooks[] = {
    {"RunsTestsBox", 74, {kNone, kRunsTestsHeads, kRunsTestsEntry}},
    {"BattingAverageBox", 74, {kNone, kBattingAverageHeads, kBattingAverageEntry}},
    {"HundredsBox", 38, {kNone, kHundredsHeads, kHundredsEntry}},
    {"WicketsBox", 88, {kBowlingHeadsAbove, kWicketsHeads, kWicketsEntry}},
    {"BowlingAverageBox", 88, {kBowlingHeadsAbove, kBowlingAverageHeads, kBowlingAverageEntry}},
    {"FielderTestsBox", 40, {kNone, kFielderTestsHeads, kFielderTestsEntry}},
    {"KeeperTestsBox", 53, {kNone, kKeeperTestsHeads, kKeeperTestsEntry}},
    {"PointsTestsBox", 59, {kNone, kPointsTestsHeads, kPointsTestsEntry}},
    {"RatingAverageBox", 59, {kNone, kRatingAverageHeads, kRatingAverageEntry}},
    {"BattingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"HighestBattingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"BowlingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"HighestBowlingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"FieldingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"HighestFieldingRatingBox", 46, {kNone, kRatingHeads, kRatingEntry}},
    {"BattingSRBox", 44, {kNone, kBattingSRHeads, kBattingSREntry}},
    {"Percent50Box", 52, {kNone, kPercent50Heads, kPercent50Entry}},
    {"BowlingSRBox", 44, {kNone, kBowlingSRHeads, kBowlingSREntry}},
    {"EconomyBox", 54, {kNone, kEconomyHeads, kEconomyEntry}},
};

// Stops the build when a row is missing or one too many, measured against the last enumerator. It
// cannot notice two rows in the wrong order, and an enumerator added after the one named here
// needs the check changed as well.
static_assert(std::size(kFixedLooks) == std::size_t(FixedList::MostPointsSeries) + 1);
static_assert(std::size(kRankedLooks) == std::size_t(RankedList::EconomyRate) + 1);

} // namespace

// The index is not checked, so the list must be a real enumerator. The reference is to a table
// that lasts as long as the program, so callers may keep it.
const RecordListBoxLook& FixedListBoxLook(FixedList list) {
    return kFixedLooks[int(list)];
}

const RecordListBoxLook& RankedListBoxLook(RankedList list) {
    return kRankedLooks[int(list)];
}
