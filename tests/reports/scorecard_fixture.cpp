// A small series for the scorecard and summary tests.
#include "tests/reports/scorecard_fixture.h"

#include <cstdint>
#include <initializer_list>

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// A name's place here is its squad slot, and SetUpSquad turns it into a player table row: slot 2
// of the home side is row 2, slot 2 of the away side is row 13. The man of the match text in
// SetUpFinishedTest repeats the name in slot 2 with its initials, so the two must change together.
constexpr const char* kHomeSurnames[11] = {"Ashdown", "Bellamy",  "Featherstonehaugh",
                                           "Dunmore", "Eastwood", "Fairley",
                                           "Garside", "Holloway", "Ingram",
                                           "Jessop",  "Kettle"};
constexpr const char* kAwaySurnames[11] = {"Lamb",    "Moss",   "Nutley", "Oakes",
                                           "Pryor",   "Quayle", "Rudd",   "Saltash",
                                           "Thwaite", "Upton",  "Vickers"};

// Needs the tables allocated and constructed first, because it writes straight into their rows.
// The side is both the squad's row and the base of its eleven player rows, so side 0 fills rows 0
// to 10 and side 1 rows 11 to 21.
void SetUpSquad(int side, const char* name, const char* const (&surnames)[11]) {
    SquadStructure& squad = SquadTable[side];
    SetTextField(squad.name, name);
    squad.playerCount = 11;
    for (int slot = 0; slot < 11; ++slot) {
        const int index = side * 11 + slot;
        PlayerStructure& player = PlayerTable[index];
        SetTextField(player.surname, surnames[slot]);
        // The first of each side has no initials, so his full name is his surname alone.
        SetTextField(player.initials, slot == 0 ? "" : slot == 2 ? "A.B.C." : "J.");
        // The squad holds the row in the player table, not the slot: slot 3 of side 1 stores 14.
        squad.players[slot] = std::int16_t(index);
        // The display name is the bare surname, so for every slot but the first it differs from
        // the full name with initials. That difference shows which of the two a report has used.
        SetTextField(squad.displayNames[slot], surnames[slot]);
    }
    CurrentSeries.squad[side] = std::int16_t(side);
}

// Sets the two sides and the state and leaves the rest as InitTestStructure left it. With sides
// numbered 0 and 1, 1 - batting is the other side. The reference returned points into the Test, so
// what the caller sets afterwards lands in the record itself.
InningsStructure& BeginInnings(TestStructure& test, int index, int batting, int state) {
    InningsStructure& innings = test.innings[index];
    innings.battingSide = std::uint16_t(batting);
    innings.fieldingSide = std::uint16_t(1 - batting);
    innings.state = std::uint16_t(state);
    return innings;
}

// Writes as many entries as the list has and leaves the rest alone, so players left out keep the
// value they were initialised with. The list must fit the array behind the pointer.
void SetOrder(std::int16_t* order, std::initializer_list<int> positions) {
    int place = 0;
    for (const int position : positions) {
        order[place++] = std::int16_t(position);
    }
}

// The totals are stored as given and not added up from the batsmen or bowlers, so whoever changes
// one figure must change the others by hand. An empty list leaves the fall of wickets untouched.
void SetTotals(InningsStructure& innings, int runs, int wickets, int balls,
               std::initializer_list<int> fallOfWickets) {
    innings.runs = std::uint16_t(runs);
    innings.wickets = std::uint8_t(wickets);
    innings.balls = std::uint16_t(balls);
    int wicket = 0;
    for (const int total : fallOfWickets) {
        innings.fallOfWickets[wicket++].total = std::uint16_t(total);
    }
}

void SetExtras(InningsStructure& innings, int byes, int legByes, int noBalls, int wides) {
    innings.byes = std::uint8_t(byes);
    innings.legByes = std::uint8_t(legByes);
    innings.noBalls = std::uint8_t(noBalls);
    innings.wides = std::uint8_t(wides);
    // The sum is kept in a byte as well, so the four together must stay within 255. They also have
    // to be counted in the runs given to SetTotals.
    innings.extras = std::uint8_t(byes + legByes + noBalls + wides);
}

// Home declares at 261 for 7, away is all out for 98 and follows on, is all out for 170, and
// home needs 8, making them off 11 balls.
void SetUpFinishedTest(TestStructure& test) {
    // The figures agree with each other: the batsmen make 251 and the extras 10, which is 261. The
    // bowlers concede 254, and the 4 byes and 3 leg byes not charged to them make up the same
    // total. Their balls add up to 555, and their six wickets and the run out give seven.
    InningsStructure& first = BeginInnings(test, 0, 0, kInningsDeclared);
    // Nine positions are listed, so 9 and 10 did not bat.
    SetOrder(first.battingOrder, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    SetBatsman(first, 0, 45, kCaught, 9, 3, 80, 6, 0);
    // Bowler and fielder are the same position, a catch by the bowler himself.
    SetBatsman(first, 1, 12, kCaught, 10, 10, 30, 1, 0);
    SetBatsman(first, 2, 103, kBowled, 8, kNone8, 190, 12, 2);
    SetBatsman(first, 3, 0, kLbw, 9, kNone8, 4);
    SetBatsman(first, 4, 27, kRunOut, kNone8, 5, 51, 3);
    SetBatsman(first, 5, 8, kStumped, 10, 6, 20, 1);
    SetBatsman(first, 6, 31, kCaught, 8, 1, 60, 2, 1);
    SetBatsman(first, 7, 19, kNotOut, kNone8, kNone8, 40, 2);
    SetBatsman(first, 8, 6, kNotOut, kNone8, kNone8, 12);
    SetExtras(first, 4, 3, 2, 1);
    SetTotals(first, 261, 7, 555, {30, 58, 170, 171, 200, 214, 240});
    // The order lists XI positions, and the bowler records are indexed by position too, not by
    // place in this list.
    SetOrder(first.bowlingOrder, {10, 9, 8, 7});
    SetBowler(first, 10, 150, 4, 70, 2, 2, 0);
    SetBowler(first, 9, 147, 3, 60, 2, 0, 1);
    SetBowler(first, 8, 180, 8, 80, 2);
    SetBowler(first, 7, 78, 1, 44, 0);

    InningsStructure& second = BeginInnings(test, 1, 1, kInningsEnded);
    SetOrder(second.battingOrder, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const int runs[11] = {20, 15, 0, 9, 14, 3, 5, 11, 2, 7, 0};
    // Ten batsmen are out, and position 4 is the run out, with fielder 2 and no bowler. The others
    // fall to 10 - position % 3, so positions 0, 3, 6 and 9 go to bowler 10. That gives bowlers
    // 10, 9 and 8 four, two and three wickets, as their figures below must say. Position 0 with 20
    // runs gets 40 balls and 4 fours.
    for (int position = 0; position < 10; ++position) {
        SetBatsman(second, position, runs[position], position == 4 ? kRunOut : kBowled,
                   position == 4 ? kNone8 : 10 - position % 3, position == 4 ? 2 : kNone8,
                   runs[position] * 2, runs[position] / 5);
    }
    SetBatsman(second, 10, 0, kNotOut, kNone8, kNone8, 3);
    SetExtras(second, 5, 4, 2, 1);
    SetTotals(second, 98, 10, 240, {25, 31, 31, 44, 60, 65, 72, 85, 90, 98});
    SetOrder(second.bowlingOrder, {10, 9, 8});
    SetBowler(second, 10, 84, 5, 31, 4, 2, 0);
    SetBowler(second, 9, 78, 2, 28, 2, 0, 1);
    SetBowler(second, 8, 78, 3, 30, 3);

    InningsStructure& third = BeginInnings(test, 2, 1, kInningsEnded);
    SetOrder(third.battingOrder, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const int again[11] = {35, 18, 40, 22, 11, 9, 0, 12, 4, 1, 6};
    // Position 9 stays not out and the rest are caught. The bowler is 8 + position % 3, which
    // gives bowler 8 three wickets, bowler 9 four and bowler 10 three, matching the figures below.
    // The fielder is the batsman's own number read as a position in the other side, and it is
    // never the bowler's here.
    for (int position = 0; position < 11; ++position) {
        const bool notOut = position == 9;
        SetBatsman(third, position, again[position], notOut ? kNotOut : kCaught,
                   notOut ? kNone8 : 8 + position % 3, notOut ? kNone8 : position % 11,
                   again[position] * 3, again[position] / 6);
    }
    SetExtras(third, 6, 2, 3, 1);
    SetTotals(third, 170, 10, 366, {50, 71, 103, 120, 131, 140, 151, 158, 163, 170});
    SetOrder(third.bowlingOrder, {8, 10, 9, 7});
    SetBowler(third, 8, 120, 6, 50, 3, 3, 0);
    SetBowler(third, 10, 102, 2, 45, 3, 0, 1);
    SetBowler(third, 9, 96, 1, 40, 4);
    SetBowler(third, 7, 48, 0, 27, 0);

    // The target follows from the earlier totals: 261 less 98 is a lead of 163, and 170 less 163
    // leaves 7 to pass. The two batsmen make 5 and 3, so the 8 runs need no extras and SetExtras
    // is not called.
    InningsStructure& fourth = BeginInnings(test, 3, 0, kInningsTestDecided);
    SetOrder(fourth.battingOrder, {0, 1});
    SetBatsman(fourth, 0, 5, kNotOut, kNone8, kNone8, 7, 1);
    SetBatsman(fourth, 1, 3, kNotOut, kNone8, kNone8, 4);
    SetTotals(fourth, 8, 0, 11, {});
    SetOrder(fourth.bowlingOrder, {10, 9});
    SetBowler(fourth, 10, 6, 0, 5, 0);
    SetBowler(fourth, 9, 5, 0, 3, 0);

    // Fixed text, not worked out from the innings; it has to agree with the fourth innings, where
    // no wicket fell.
    SetTextField(test.status, "Marsh & Fen won by 10 wickets.");
    SetTextField(test.manOfTheMatchText,
                 "Man of the Match: A.B.C. Featherstonehaugh (Marsh & Fen)");
}

// The second Test, in its first innings: two batsmen on 15, one of them not out.
void SetUpTestInProgress(TestStructure& test) {
    InningsStructure& first = BeginInnings(test, 0, 1, kInningsInProgress);
    SetOrder(first.battingOrder, {0, 1, 2});
    SetBatsman(first, 0, 15, kCaught, 7, 2, 30, 2);
    SetBatsman(first, 1, 15, kNotOut, kNone8, kNone8, 25, 1);
    SetBatsman(first, 2, 4, kNotOut, kNone8, kNone8, 9);
    // The batsmen's 34 runs and the 3 extras set below make 37.
    SetTotals(first, 37, 1, 64, {22});
    SetExtras(first, 1, 1, 1, 0);
    SetOrder(first.bowlingOrder, {10, 7});
    SetBowler(first, 10, 33, 1, 17, 0, 1, 0);
    SetBowler(first, 7, 31, 2, 17, 1);
    SetTextField(test.status, "In progress.");
}

} // namespace

// Fills one record, indexed by XI position, and nothing else. The batting order and the innings
// totals have to be set separately.
void SetBatsman(InningsStructure& innings, int position, int runs, int howOut, int bowler,
                int fielder, int balls, int fours, int sixes) {
    BatsmanInnings& batsman = innings.batsmen[position];
    batsman.runs = std::uint16_t(runs);
    batsman.howOut = std::uint16_t(howOut);
    batsman.bowler = std::uint8_t(bowler);
    batsman.fielder = std::uint8_t(fielder);
    batsman.balls = std::uint16_t(balls);
    batsman.fours = std::uint8_t(fours);
    batsman.sixes = std::uint8_t(sixes);
}

void SetBowler(InningsStructure& innings, int position, int balls, int maidens, int runs,
               int wickets, int noBalls, int wides) {
    BowlerInnings& bowler = innings.bowlers[position];
    bowler.balls = std::uint16_t(balls);
    bowler.maidens = std::uint8_t(maidens);
    bowler.runs = std::uint16_t(runs);
    bowler.wickets = std::uint8_t(wickets);
    bowler.noBalls = std::uint8_t(noBalls);
    bowler.wides = std::uint8_t(wides);
}

void SetUpScorecardSeries() {
    // The counts come before AllocateTables and ConstructTables, and the squads after them. The
    // two squads use player rows 0 to 21 and squad rows 0 and 1, so the tables must hold at least
    // that many.
    TableCounts = NumberStructure{22, 2, 1, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    SetUpSquad(0, "Marsh & Fen", kHomeSurnames);
    SetUpSquad(1, "Tarn \"Select\" <XI>", kAwaySurnames);
    CurrentSeries.testCount = 3;
    const char* grounds[3] = {"Holm <Vale> & Oval", "Brack Lane", "Cotter Park"};
    // Goes over every Test the series has room for, not just the three counted, so the ground name
    // is taken modulo 3: a Test at index 3 would get the first name again.
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        InitTestStructure(CurrentSeries.tests[test]);
        SetTextField(CurrentSeries.groundCopy[test].name, grounds[test % 3]);
        for (int position = 0; position < 11; ++position) {
            // Both sides get the plain position, not the player table row. An XI position is
            // therefore also the squad slot, and bowler 10 in a home innings is the last of the
            // away surnames.
            CurrentSeries.tests[test].xi[position][0] = std::int16_t(position);
            CurrentSeries.tests[test].xi[position][1] = std::int16_t(position);
        }
    }
    // Filled only after the loop has initialised every Test, since the helpers set just some of
    // the fields. The Test at index 2 gets no innings and serves as the one not yet played.
    SetUpFinishedTest(CurrentSeries.tests[0]);
    SetUpTestInProgress(CurrentSeries.tests[1]);
    CurrentSeries.results.won = 1;
    CurrentSeries.results.lost = 0;
    CurrentTest = &CurrentSeries.tests[0];
    // The pointers and the indexes in Current name the same Test and innings, so a test that moves
    // one must move the other.
    CurrentInnings = &CurrentTest->innings[3];
    Current.testIndex = 0;
    Current.inningsIndex = 3;
    Current.useSeriesCopies = 0;
}
