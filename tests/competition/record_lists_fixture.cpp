// A small database for the record lists' tests.
#include "tests/competition/record_lists_fixture.h"

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "tests/competition/averages_fixture.h"

namespace {

// Fills the global tables with fixed figures chosen so that orderings, ties and gaps in the record
// lists can be told apart. SetUpRecordListsFixture sets the table counts, allocates and constructs
// the tables, then writes names, careers and record entries. The small setters write into whatever
// PlayerStats or PlayerStructure they are handed, so careers in PlayerTable and the detached
// blocks stored in RecordsTable are built the same way. The tables have to exist before a name or
// figure is written, since everything here indexes straight into them.
void Name(std::uint16_t number, const char* initials, const char* surname) {
    SetTextField(PlayerTable[number].initials, initials);
    SetTextField(PlayerTable[number].surname, surname);
}

// Each count is narrowed to 16 bits without a check, so arguments have to lie between 0 and 65535.
void SetFielding(PlayerStats& stats, int tests, int catches, int keeperCatches, int stumpings) {
    stats.fielding.tests = std::uint16_t(tests);
    stats.fielding.catches = std::uint16_t(catches);
    stats.fielding.keeperCatches = std::uint16_t(keeperCatches);
    stats.fielding.stumpings = std::uint16_t(stumpings);
}

// Current and highest rating and the rating as the latest series began.
void SetBattingRating(PlayerStructure& player, int now, int highest, int atSeriesStart) {
    player.battingRating = std::int16_t(now);
    player.highestBattingRating = std::int16_t(highest);
    // The history is unsigned while ratings are signed, so the value passes through int16 first: a
    // rating of -5 would be kept as 65531 and has to be cast back when read.
    player.battingRatingHistory[0] = std::uint16_t(std::int16_t(atSeriesStart));
    // A second history value 50 below the first, so that reading the wrong entry shows: Reid's 598
    // is followed by 548.
    player.battingRatingHistory[1] = std::uint16_t(atSeriesStart - 50);
}

// Unlike batting, only entry 0 of the history is written; later entries keep what the table
// construction left there.
void SetBowlingRating(PlayerStructure& player, int now, int highest, int atSeriesStart) {
    player.bowlingRating = std::int16_t(now);
    player.highestBowlingRating = std::int16_t(highest);
    player.bowlingRatingHistory[0] = std::uint16_t(std::int16_t(atSeriesStart));
}

void SetFieldingRating(PlayerStructure& player, int now, int highest, int atSeriesStart) {
    player.fieldingRating = std::int16_t(now);
    player.highestFieldingRating = std::int16_t(highest);
    player.fieldingRatingHistory[0] = std::uint16_t(std::int16_t(atSeriesStart));
}

// Needs constructed tables. Underwood is left out on purpose of having no figures at all, and a
// player without a rating call keeps the constructed ratings.
void SetCareers() {
    PlayerStructure* p = PlayerTable;
    SetBatting(p[kReid].career, {40, 70, 8, 2890, 201, 1, 7, 15, 5600});
    SetFielding(p[kReid].career, 40, 20, 0, 0);
    SetPoints(p[kReid].career, 40, 4100, 190);
    SetBattingRating(p[kReid], 612, 640, 598);
    // As many runs as Reid in fewer Tests.
    SetBatting(p[kKhan].career, {30, 50, 0, 2890, 150, 0, 5, 10, 4000});
    SetFielding(p[kKhan].career, 30, 8, 0, 0);
    SetPoints(p[kKhan].career, 30, 1500, 120);
    // Khan's 612 equals Reid's current rating, so the two tie there, while their highest ratings
    // differ (612 and 640). Since the series began Khan has lost 18 and Reid has gained 14.
    SetBattingRating(p[kKhan], 612, 612, 630);
    // The second and third figures are both 15: not out in all 15 innings, which leaves no
    // dismissals to divide the 110 runs by.
    SetBatting(p[kLowe].career, {12, 15, 15, 110, 32, 1, 0, 0, 380});
    SetFielding(p[kLowe].career, 12, 3, 0, 0);
    SetPoints(p[kLowe].career, 12, 240, 60);
    SetBattingRating(p[kLowe], 300, 350, 300);
    SetBatting(p[kMoss].career, {25, 30, 11, 150, 27, 0, 0, 0, 600});
    // 2450 runs for 98 wickets average 25. Park's 300 for 20 give 15 and Quinn's 500 for 25 give
    // 20, so the order by average is not the order by wickets.
    SetBowling(p[kMoss].career, {25, 5400, 230, 2450, 98, 7, 61, 5, 1});
    SetFielding(p[kMoss].career, 25, 6, 0, 0);
    SetPoints(p[kMoss].career, 25, 2500, 160);
    SetBowlingRating(p[kMoss], 550, 580, 540);
    SetBatting(p[kPark].career, {20, 22, 6, 200, 40, 0, 0, 0, 500});
    SetBowling(p[kPark].career, {20, 600, 30, 300, 20, 7, 45, 2, 0});
    SetFielding(p[kPark].career, 20, 4, 0, 0);
    SetPoints(p[kPark].career, 20, 1800, 150);
    // Park leads Moss on the current rating, 560 to 550, but trails him on the highest, 560 to
    // 580, so a list sorted by the wrong one comes out reversed.
    SetBowlingRating(p[kPark], 560, 560, 575);
    // Ten Tests and a rating, but never a ball faced.
    SetBatting(p[kQuinn].career, {10, 0, 0, 0, 0, 0, 0, 0, 0});
    // The last two members of the line are omitted and take their defaults; Shaw and Vance use the
    // same short form.
    SetBowling(p[kQuinn].career, {10, 1200, 40, 500, 25, 6, 30});
    SetFielding(p[kQuinn].career, 10, 30, 0, 0);
    SetPoints(p[kQuinn].career, 10, 700, 110);
    SetBattingRating(p[kQuinn], 700, 700, 690);
    SetBatting(p[kRoss].career, {35, 50, 10, 900, 88, 0, 0, 5, 2000});
    // All of Ross's dismissals are in the keeper's columns, 60 catches and 10 stumpings, with none
    // as a fielder. Quinn is the reverse, with 30 catches as a fielder.
    SetFielding(p[kRoss].career, 35, 0, 60, 10);
    SetPoints(p[kRoss].career, 35, 2100, 95);
    SetFieldingRating(p[kRoss], 480, 500, 470);
    SetBatting(p[kShaw].career, {5, 4, 1, 12, 8, 0, 0, 0, 40});
    // 50 runs conceded and no wicket, so a bowling average would have a zero divisor.
    SetBowling(p[kShaw].career, {5, 120, 2, 50, 0, 0, 50});
    SetFielding(p[kShaw].career, 5, 1, 0, 0);
    SetPoints(p[kShaw].career, 5, 50, 20);
    // A slot without a name keeps figures no list may show.
    SetBatting(p[kUnnamed].career, {99, 99, 0, 9999, 300, 0, 50, 0, 9999});
    SetBowling(p[kUnnamed].career, {99, 9999, 999, 1, 999, 10, 0, 99, 99});
    SetFielding(p[kUnnamed].career, 99, 999, 999, 999);
    SetPoints(p[kUnnamed].career, 99, 99999, 999);
    SetBatting(p[kTate].career, {12, 20, 2, 100, 120, 0, 3, 5, 250});
    SetFielding(p[kTate].career, 12, 2, 0, 0);
    SetPoints(p[kTate].career, 12, 600, 90);
    SetBattingRating(p[kTate], 420, 480, 420);
    SetBatting(p[kVance].career, {3, 5, 0, 60, 41, 0, 0, 0, 150});
    SetBowling(p[kVance].career, {3, 90, 1, 90, 1, 1, 20});
    SetFielding(p[kVance].career, 3, 1, 0, 0);
    SetPoints(p[kVance].career, 3, 90, 40);
}

// The blocks of figures a series entry keeps.
BattingStats BattingBlock(const BattingLine& line) {
    // SetBatting writes into a whole PlayerStats, so a temporary one is built and only its batting
    // part is handed back. It is initialized first because SetBatting need not write every member.
    PlayerStats stats;
    InitPlayerStats(stats);
    SetBatting(stats, line);
    return stats.batting;
}

BowlingStats BowlingBlock(const BowlingLine& line) {
    PlayerStats stats;
    InitPlayerStats(stats);
    SetBowling(stats, line);
    return stats.bowling;
}

PointsStats PointsBlock(int tests, int points, int best) {
    PlayerStats stats;
    InitPlayerStats(stats);
    SetPoints(stats, tests, points, best);
    return stats.points;
}

// Works for squads 0 and 1 only, because the opponent is computed as 1 - squad; squad 2 would give
// 65535.
RecordHolder Holder(std::uint16_t squad, std::uint16_t ground) {
    RecordHolder holder;
    InitRecordHolder(holder);
    holder.squad = squad;
    holder.opposingSquad = std::uint16_t(1 - squad);
    holder.ground = ground;
    return holder;
}

// A series has no single ground, so the ground is marked as none.
RecordHolder SeriesHolder(std::uint16_t squad) {
    return Holder(squad, kNone16);
}

// A row number is a place in a list, and the lists in a row are independent of each other. Places
// not written here stay as the table construction left them, which is how a list comes to end
// early.
void SetRecords() {
    RecordsStructure* r = RecordsTable;
    r[0].highestInnings = {452, 7, Holder(0, 0)};
    // Level on 452 runs with the entry above, but with 8 wickets down instead of 7.
    r[1].highestInnings = {452, 8, Holder(1, 1)};
    r[2].highestInnings = {300, 10, Holder(0, 1)};
    r[0].lowestInnings = {90, Holder(1, 0)};
    r[0].highestScore = {kReid, 150, 1, Holder(0, 0)};
    r[1].highestScore = {kKhan, 150, 2, Holder(0, 1)};
    r[2].highestScore = {kLowe, 99, 5, Holder(0, 1)};
    // The 1st wicket has two stands, the 2nd none, the 3rd one in the last row.
    r[0].partnerships[0] = {kReid, kKhan, 210, 1, Holder(0, 0)};
    r[1].partnerships[0] = {kLowe, kMoss, 45, 0, Holder(0, 1)};
    // The index is the wicket less one, so the 3rd wicket is partnerships[2].
    r[0].partnerships[2] = {kKhan, kLowe, 88, 0, Holder(0, 1)};
    r[0].bestBowlingInnings = {kPark, 7, 45, Holder(0, 0)};
    r[1].bestBowlingInnings = {kMoss, 7, 63, Holder(0, 1)};
    r[0].bestBowlingTest = {kPark, 11, 120, Holder(0, 0)};
    r[0].mostCatchesInnings = {kQuinn, 4, 0, Holder(1, 0)};
    r[0].mostCatchesTest = {kQuinn, 6, 0, Holder(1, 0)};
    // The second number is the keeper's catches and the third his stumpings: 4 and 1 in the
    // innings, 7 and 2 in the Test.
    r[0].mostDismissalsInnings = {kRoss, 4, 1, Holder(0, 1)};
    r[0].mostDismissalsTest = {kRoss, 7, 2, Holder(0, 1)};
    // A point below zero is an entry too; the list ends where the player word is none.
    r[0].mostPointsTest = {kReid, 212, Holder(0, 0)};
    r[1].mostPointsTest = {kKhan, -1, Holder(0, 1)};
    r[0].mostRunsSeries.player = kReid;
    r[0].mostRunsSeries.stats = BattingBlock({5, 9, 1, 612, 150, 1, 3, 1, 1000});
    r[0].mostRunsSeries.holder = SeriesHolder(0);
    r[1].mostRunsSeries.player = kLowe;
    r[1].mostRunsSeries.stats = BattingBlock({3, 3, 3, 80, 40, 1, 0, 0, 200});
    r[1].mostRunsSeries.holder = SeriesHolder(1);
    // Row 2 holds no Test, so row 3 is never shown.
    r[2].mostRunsSeries.player = kKhan;
    // Player and runs are filled in but the Test count is not, so a list that looked only at those
    // two would run on to row 3.
    r[2].mostRunsSeries.stats.runs = 500;
    r[3].mostRunsSeries.player = kMoss;
    r[3].mostRunsSeries.stats = BattingBlock({5, 9, 0, 450, 90, 0, 0, 4, 900});
    r[3].mostRunsSeries.holder = SeriesHolder(0);
    r[0].mostWicketsSeries.player = kPark;
    r[0].mostWicketsSeries.stats = BowlingBlock({5, 200, 7, 410, 25, 7, 45, 2, 1});
    r[0].mostWicketsSeries.holder = SeriesHolder(0);
    r[1].mostWicketsSeries.player = kShaw;
    r[1].mostWicketsSeries.stats = BowlingBlock({2, 36, 0, 40, 0, 0, 40});
    r[1].mostWicketsSeries.holder = SeriesHolder(1);
    r[0].mostCatchesSeries = {kQuinn, {5, 9, 0, 0}, SeriesHolder(1)};
    r[0].mostDismissalsSeries = {kRoss, {5, 0, 20, 3}, SeriesHolder(0)};
    r[0].mostPointsSeries.player = kReid;
    r[0].mostPointsSeries.stats = PointsBlock(5, 800, 212);
    r[0].mostPointsSeries.holder = SeriesHolder(0);
}

} // namespace

void SetUpRecordListsFixture() {
    // The counts come before the allocation because they describe the tables to be made.
    // kFixturePlayers closes the enum and so equals the number of players, 12.
    TableCounts = NumberStructure{kFixturePlayers, 3, 2, 4, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    SetTextField(SquadTable[0].name, "Northland");
    SetTextField(SquadTable[0].shortName, "NTH");
    // The ampersand and angle brackets are special characters in HTML, so a list written as a page
    // shows whether it escapes names.
    SetTextField(SquadTable[1].name, "Fen & <Marsh>");
    SetTextField(SquadTable[1].shortName, "F&<M>");
    SetTextField(GroundTable[0].name, "Kingsfold Road");
    SetTextField(GroundTable[1].name, "Vellum Bay Ground");
    Name(kReid, "A", "Reid");
    Name(kKhan, "B.C.", "Khan");
    Name(kLowe, "", "Lowe");
    Name(kMoss, "D", "Moss");
    Name(kPark, "E", "Park");
    Name(kQuinn, "F", "Quinn");
    Name(kRoss, "G", "Ross");
    Name(kShaw, "H", "Shaw");
    Name(kUnnamed, "", "");
    Name(kTate, "J", "Tate");
    // Has a name but gets nothing from SetCareers, the opposite of the unnamed slot, which has
    // figures and no name.
    Name(kUnderwood, "K", "Underwood");
    Name(kVance, "L", "Vance");
    SetCareers();
    SetRecords();
}
