// A Test in play at the crease for the tests of chances and wickets, and the replay of what a
// delivery recorded.
#include "tests/engine/crease_fixture.h"

#include "data/state.h"
#include "engine/delivery.h"
#include "engine/replay_log.h"
#include "tests/engine/match_fixture.h"

// The set-up turns a fresh match into one with two batsmen in and one ball bowled, writing the
// shared records Current, CurrentInnings and Options directly. The base set-up runs first, since
// the rest adjusts what it leaves. A test then plays a delivery, reads the log bytes through
// Recorded and can hand saved copies of the state to ReplayRecordedFrom, which plays the same
// delivery again from the log.
void AtTheCrease::SetUp() {
    OpenLogs::SetUp();
    Options.gameBits = std::uint16_t(Options.gameBits | kWatchComputerSeries);
    Options.messageBits = std::uint16_t(0xF << 5);
    Current.timeOfDay = 1130;
    Current.striker = 0;
    Current.nonStriker = 1;
    Current.shownBatsmen[0] = 0;
    Current.shownBatsmen[1] = 1;
    Current.bowler = 3;
    Current.protectedBatsman = 65535;
    CurrentInnings->keeper = 10;
    for (int position = 0; position < 11; ++position) {
        PlayerStructure& batsman = SquadPlayer(kBattingSide, position);
        batsman.battingSkill = 40;
        batsman.battingRating = 960;
        Fielder(position).fieldingSkill = 0;
        Current.battingAggression[position] = 5;
        Current.bowlingAggression[position] = 5;
    }
    Current.teamAggression[0] = Current.teamAggression[1] = 5;
    Fielder(3).bowlingType = 2;
    Fielder(3).bowlingSkill = 30;
    Fielder(10).bowlingType = -1;
    Fielder(10).bowlingSkill = 20;
    // This must follow the loop, which sets every fielder's skill to 0, the keeper's included.
    Fielder(10).fieldingSkill = 5;
    for (int position = 0; position < 2; ++position) {
        CurrentInnings->batsmen[position].howOut = kNotOut;
        CurrentInnings->battingOrder[position] = std::int16_t(position);
    }
    // The one ball is counted in four places, for the over, the innings, the bowler and the
    // striker, and these must agree.
    Current.legalBalls = 1;
    CurrentInnings->balls = 1;
    CurrentInnings->bowlers[3].balls = 1;
    CurrentInnings->batsmen[0].balls = 1;
    Current.lastOutcome = 1;
}

std::vector<int> AtTheCrease::Recorded() const {
    const ReplayLog& log = CurrentTest->replayLog;
    return std::vector<int>(log.data, log.data + log.length);
}

int AtTheCrease::ReplayRecordedFrom(const TestStructure& test, const CurrentStructure& current) {
    // The log lives inside the Test, so it is copied out before the older Test overwrites it.
    const ReplayLog recorded = CurrentTest->replayLog;
    *CurrentTest = test;
    Current = current;
    CurrentTest->replayLog = recorded;
    // Reading starts where the log ended before the delivery. With 3 bytes then and 5 now, the
    // replay reads from index 3.
    CurrentTest->replayLog.cursor = test.replayLog.length;
    CurrentSeries.sideControl[0] = CurrentSeries.sideControl[1] = kReplayedSide;
    return ReplayRecordedOutcome();
}
