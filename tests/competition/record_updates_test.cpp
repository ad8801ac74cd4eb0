// The fixed record lists after a Test and a series: who enters, where, and what ties do.
#include <gtest/gtest.h>

#include <vector>

#include "competition/record_updates.h"
#include "data/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// Runs the record updates on hand-made innings and series figures and checks the resulting order
// of the lists. Each test fills CurrentTest or CurrentSeries, passes a private four-row table to
// an update function and reads the places back from the rows. Innings() also moves
// Current.inningsIndex on, which tells the updates how many innings have ended, so innings are
// created in playing order. An empty place reads as 65535.
constexpr std::uint16_t kNoFilter = 65535;

// The rows belong to the fixture and are initialized for each test, so entries cannot leak from
// one test to the next.
class RecordUpdates : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        rows.resize(4);
        for (RecordsStructure& row : rows) {
            InitRecordsStructure(row);
        }
        // The counter runs over the four innings of the one current Test, clearing whatever the
        // match set-up left in them.
        for (int test = 0; test < 4; ++test) {
            InitInningsStructure(CurrentTest->innings[test]);
        }
        Current.inningsIndex = 0;
    }

    // Innings k, ended, batted by the given side, with its total.
    InningsStructure& Innings(int k, int battingSide, int runs, int wickets) {
        // The returned reference points into CurrentTest, so a test can go on to add batsmen,
        // bowlers or falls of wickets.
        InningsStructure& innings = CurrentTest->innings[k];
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.state = kInningsEnded;
        innings.runs = std::uint16_t(runs);
        innings.wickets = std::uint8_t(wickets);
        // Slot 10 of the fielding side keeps wicket, so catches in bowlers[10] count as a
        // keeper's.
        innings.keeper = 10;
        // One more than the innings just made, so the last call decides the count. A test that
        // wants an unfinished innings has to reset it afterwards.
        Current.inningsIndex = std::uint16_t(k + 1);
        return innings;
    }

    // Fetched anew for each update, because resizing the vector may move the rows.
    RecordsStructure* table() { return rows.data(); }
    int depth() const { return int(rows.size()); }

    std::vector<RecordsStructure> rows;
};

// The four innings are offered in order. 300/6 goes above the earlier 300/10, 90/9 goes last, and
// the fourth innings, again 300/6, goes above its equal. The two 300/6 totals belong to different
// squads, so the holder shows which one came later.
TEST_F(RecordUpdates, TeamInningsRankByRunsThenWicketsAndTheLaterOfEqualsGoesAbove) {
    Innings(0, 0, 300, 10);
    Innings(1, 1, 300, 6);
    Innings(2, 0, 90, 9);
    Innings(3, 0, 300, 6);
    UpdateBattingRecords(table(), depth(), kNoFilter);
    // 300/6 of the fourth innings, 300/6 of the second, 300/10, 90/9.
    EXPECT_EQ(rows[0].highestInnings.wickets, 6);
    EXPECT_EQ(rows[0].highestInnings.holder.squad, 0);
    EXPECT_EQ(rows[1].highestInnings.holder.squad, 1);
    EXPECT_EQ(rows[2].highestInnings.wickets, 10);
    EXPECT_EQ(rows[3].highestInnings.runs, 90);
    // Only the all-out total is a lowest innings; the declared 90 for 9 is not.
    EXPECT_EQ(rows[0].lowestInnings.runs, 300);
    // 65535 marks the place as empty: of the four totals only the 300 for 10 qualified.
    EXPECT_EQ(rows[1].lowestInnings.runs, 65535);
    EXPECT_EQ(rows[0].highestInnings.holder.ground, CurrentTest->ground);
}

// Four scores of 100 fill the four places exactly. The not-out scores climb above every equal
// already there, so the later one leads; the out scores stay below, in the order they were
// offered.
TEST_F(RecordUpdates, ANotOutScoreGoesAboveItsEqualsAndAnOutScoreBelow) {
    InningsStructure& first = Innings(0, 0, 400, 10);
    first.batsmen[0] = {100, kCaught, 255, 255, 150, 10, 0};
    first.batsmen[1] = {100, kNotOut, 255, 255, 160, 9, 1};
    InningsStructure& second = Innings(1, 1, 350, 10);
    second.batsmen[2] = {100, kNotOut, 255, 255, 140, 8, 2};
    second.batsmen[3] = {100, kBowled, 255, 255, 200, 12, 0};
    UpdateBattingRecords(table(), depth(), kNoFilter);
    // 100* of the first innings, then 100* of the second above it, then the two out below.
    const std::uint16_t expected[4] = {
        std::uint16_t(SquadTable[1].players[2]), std::uint16_t(SquadTable[0].players[1]),
        std::uint16_t(SquadTable[0].players[0]), std::uint16_t(SquadTable[1].players[3])};
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(rows[place].highestScore.player, expected[place]) << place;
    }
}

TEST_F(RecordUpdates, EachWicketStandGoesToItsOwnListAndTheUnbrokenOneAboveItsEquals) {
    InningsStructure& innings = Innings(0, 0, 250, 3);
    // The third figure is the team's total when the stand ended, so a stand is worth the
    // difference from the one before: 40, 100 - 40 = 60, 180 - 100 = 80 and 250 - 180 = 70. The
    // fourth figure marks the last stand as unbroken.
    innings.fallOfWickets[0] = {0, 1, 40, 0};
    innings.fallOfWickets[1] = {2, 1, 100, 0};
    innings.fallOfWickets[2] = {1, 3, 180, 0};
    innings.fallOfWickets[3] = {3, 4, 250, 1};
    // A broken stand of 70 already leads the fourth-wicket list. The new unbroken 70 has to push
    // it down to the second row.
    rows[0].partnerships[3].runs = 70;
    rows[0].partnerships[3].unbroken = 0;
    UpdateBattingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].partnerships[0].runs, 40);
    EXPECT_EQ(rows[0].partnerships[1].runs, 60);
    EXPECT_EQ(rows[0].partnerships[2].runs, 80);
    EXPECT_EQ(rows[0].partnerships[3].runs, 70);
    EXPECT_EQ(rows[0].partnerships[3].unbroken, 1);
    EXPECT_EQ(rows[1].partnerships[3].runs, 70);
    EXPECT_EQ(rows[1].partnerships[3].unbroken, 0);
    EXPECT_EQ(rows[0].partnerships[0].firstBatsman, SquadTable[0].players[0]);
    EXPECT_EQ(rows[0].partnerships[0].secondBatsman, SquadTable[0].players[1]);
    // Only four stands were made, so the lists for the fifth to the tenth wicket stay empty.
    for (int wicket = 4; wicket < 10; ++wicket) {
        EXPECT_EQ(rows[0].partnerships[wicket].runs, 65535) << wicket;
    }
}

TEST_F(RecordUpdates, BowlingRanksByWicketsThenRunsAndAddsUpOverTheTest) {
    InningsStructure& first = Innings(0, 0, 200, 10);
    first.bowlers[3] = {60, 2, 0, 40, 4, 0, 0, 0, 0, 0};
    first.bowlers[4] = {60, 1, 0, 30, 4, 0, 0, 0, 0, 0};
    Innings(1, 1, 250, 10);
    InningsStructure& third = Innings(2, 0, 150, 10);
    // The same side bats in the first and third innings, so slot 4 is the same bowler both times.
    // His 4 for 30 and 6 for 20 make 10 for 50 in the Test, but remain separate entries in the
    // innings list.
    third.bowlers[4] = {90, 3, 0, 20, 6, 0, 0, 0, 0, 0};
    UpdateBowlingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].bestBowlingInnings.wickets, 6);
    EXPECT_EQ(rows[1].bestBowlingInnings.wickets, 4);
    EXPECT_EQ(rows[1].bestBowlingInnings.runs, 30);
    EXPECT_EQ(rows[2].bestBowlingInnings.runs, 40);
    EXPECT_EQ(rows[0].bestBowlingTest.wickets, 10);
    EXPECT_EQ(rows[0].bestBowlingTest.runs, 50);
    // A bowling record is held by the fielding squad, here 1, against the squad that batted.
    EXPECT_EQ(rows[0].bestBowlingTest.holder.squad, 1);
    EXPECT_EQ(rows[0].bestBowlingTest.holder.opposingSquad, 0);
}

TEST_F(RecordUpdates, AKeepersCatchesAreDismissalsAndAFieldersAddUpOverTheTest) {
    InningsStructure& first = Innings(0, 0, 200, 10);
    // The keeper's 4 catches would lead the catches list if they counted there. They go to the
    // dismissals instead, with the stumping as the second figure.
    first.bowlers[10].catches = 4;
    first.bowlers[10].stumpings = 1;
    first.bowlers[6].catches = 3;
    Innings(1, 1, 250, 10);
    InningsStructure& third = Innings(2, 0, 150, 10);
    third.bowlers[6].catches = 3;
    UpdateFieldingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].mostCatchesInnings.catches, 3);
    EXPECT_EQ(rows[0].mostCatchesInnings.player, SquadTable[1].players[6]);
    // Only the fielder's two innings of 3 catches are listed, so the third place is empty. Over
    // the Test they become one entry of 6.
    EXPECT_EQ(rows[2].mostCatchesInnings.catches, 65535);
    EXPECT_EQ(rows[0].mostCatchesTest.catches, 6);
    EXPECT_EQ(rows[1].mostCatchesTest.catches, 65535);
    EXPECT_EQ(rows[0].mostDismissalsInnings.catches, 4);
    EXPECT_EQ(rows[0].mostDismissalsInnings.second, 1);
    EXPECT_EQ(rows[0].mostDismissalsTest.catches, 4);
}

TEST_F(RecordUpdates, ATestStoppedInItsFirstInningsOffersOnlyWhatItPlayed) {
    InningsStructure& first = Innings(0, 0, 120, 4);
    first.bowlers[2] = {30, 0, 0, 25, 2, 0, 0, 0, 0, 0};
    // Has to follow the call to Innings(), which set the index to 1. With no innings ended, the
    // innings list still takes the 2 for 25 but the Test list takes nothing.
    Current.inningsIndex = 0; // the innings had not ended
    UpdateBowlingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].bestBowlingInnings.wickets, 2);
    EXPECT_EQ(rows[0].bestBowlingTest.wickets, 65535);
    Current.inningsIndex = 1;
    UpdateBowlingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].bestBowlingTest.wickets, 2);
    EXPECT_EQ(rows[1].bestBowlingTest.wickets, 65535);
}

TEST_F(RecordUpdates, NegativePointsEnterAnEmptyPlaceAndNoPointsNever) {
    // A total below zero still beats an empty place. Players without points are skipped, which
    // leaves the third place without a player.
    CurrentTest->battingPoints[0][0] = -5;
    CurrentTest->battingPoints[1][1] = 300;
    UpdatePointsTestRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].mostPointsTest.points, 330);
    EXPECT_EQ(rows[1].mostPointsTest.points, -5);
    EXPECT_EQ(rows[2].mostPointsTest.player, 65535);
}

TEST_F(RecordUpdates, SeriesRunsRankByRunsThenFewerTestsAndAnEqualLaterPlayerGoesBelow) {
    auto batting = [](int side, int slot, int tests, int runs, float average) {
        // The array is indexed by slot first and by side second, the reverse of the lambda's
        // arguments.
        BattingStats& stats = CurrentSeries.stats[slot][side].batting;
        stats.tests = std::uint16_t(tests);
        stats.runs = runs;
        stats.average = average;
    };
    batting(0, 0, 3, 300, 50.0f);
    batting(0, 1, 2, 300, 50.0f);
    batting(1, 0, 2, 300, 50.0f);
    batting(1, 1, 2, 300, 60.0f);
    // Three places for four players on 300 runs. The average of 60 leads, the two equal players
    // keep the order of their sides, and the one who needed 3 Tests drops out.
    rows.resize(3);
    UpdateSeriesRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].mostRunsSeries.player, SquadTable[1].players[1]);
    EXPECT_EQ(rows[1].mostRunsSeries.player, SquadTable[0].players[1]);
    EXPECT_EQ(rows[2].mostRunsSeries.player, SquadTable[1].players[0]);
    EXPECT_EQ(rows[0].mostRunsSeries.holder.squad, 1);
    EXPECT_EQ(rows[0].mostRunsSeries.holder.ground, 65535);
}

TEST_F(RecordUpdates, AnInsertedEntryKeepsItsPlacesReservedHolderFieldsAndAFullListDropsItsLast) {
    rows[0].highestInnings.runs = 500;
    rows[0].highestInnings.wickets = 5;
    // A mark on the place, not on the entry: after the insertion it still stands in row 0,
    // although the 500 it was set beside has moved to row 1.
    rows[0].highestInnings.holder.reservedZero = 77;
    rows[3].highestInnings.runs = 100;
    rows[3].highestInnings.wickets = 10;
    rows[1].highestInnings.runs = 400;
    rows[1].highestInnings.wickets = 5;
    rows[2].highestInnings.runs = 200;
    rows[2].highestInnings.wickets = 5;
    // 600 enters at the top, so 500, 400 and 200 each move down a row and the 100 falls off the
    // end.
    Innings(0, 0, 600, 2);
    UpdateBattingRecords(table(), depth(), kNoFilter);
    EXPECT_EQ(rows[0].highestInnings.runs, 600);
    EXPECT_EQ(rows[0].highestInnings.holder.reservedZero, 77);
    EXPECT_EQ(rows[1].highestInnings.runs, 500);
    EXPECT_EQ(rows[3].highestInnings.runs, 200);

    // A depth of zero is allowed and leaves the rows as they were.
    UpdateBattingRecords(table(), 0, kNoFilter);
    EXPECT_EQ(rows[0].highestInnings.runs, 600);
}

} // namespace
