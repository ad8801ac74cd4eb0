// Constructors of the innings record and its entries.
#include "data/innings_record.h"

#include "data/none.h"

// Puts an innings record into its state before play, part by part. InitInningsStructure resets the
// whole record and calls the four smaller functions and InitBatsmanInnings for its entries, extras
// and totals. Fields that hold an index are set to none, because 0 is a valid index, and counts
// are set to 0. The padding bytes keep what they held.
void InitBatsmanInnings(BatsmanInnings& batsman) {
    batsman.runs = 0;
    batsman.howOut = kDidNotBat;
    batsman.bowler = kNone8;
    batsman.fielder = kNone8;
    batsman.balls = 0;
    batsman.fours = 0;
    batsman.sixes = 0;
}

void InitBowlerInnings(BowlerInnings& bowler) {
    bowler.balls = 0;
    bowler.maidens = 0;
    bowler.runs = 0;
    bowler.wickets = 0;
    bowler.noBalls = 0;
    bowler.wides = 0;
    bowler.catches = 0;
    bowler.stumpings = 0;
}

void ClearFallOfWicket(FallOfWicket& wicket) {
    // An unused entry holds zeros and not none, so a batsmanOut of 0 may also be a real XI
    // position.
    wicket = FallOfWicket{0, 0, 0, 0};
}

void ClearInningsExtras(InningsStructure& innings) {
    innings.byes = 0;
    innings.legByes = 0;
    innings.noBalls = 0;
    innings.wides = 0;
}

void ClearInningsTotals(InningsStructure& innings) {
    innings.runs = 0;
    innings.extras = 0;
    innings.balls = 0;
    innings.wickets = 0;
}

void InitInningsStructure(InningsStructure& innings) {
    innings.battingSide = kNone16;
    innings.fieldingSide = kNone16;
    // The cast stores 65535 as -1 in these signed entries; IsNone16 accepts both forms.
    for (auto& entry : innings.battingOrder) {
        entry = std::int16_t(kNone16);
    }
    for (auto& entry : innings.bowlingOrder) {
        entry = std::int16_t(kNone16);
    }
    innings.keeper = kNone16;
    innings.state = kInningsNotBegun;
    for (auto& batsman : innings.batsmen) {
        InitBatsmanInnings(batsman);
    }
    for (auto& wicket : innings.fallOfWickets) {
        ClearFallOfWicket(wicket);
    }
    ClearInningsExtras(innings);
    for (auto& bowler : innings.bowlers) {
        InitBowlerInnings(bowler);
    }
    ClearInningsTotals(innings);
}
