// The default options.
#include "data/options_record.h"

// Gives each field, the padding byte included, a starting value that stays in force wherever a
// short option file brings none.
void SetDefaultOptions(OptionData& options) {
    // 16383 sets bits 0 to 13 and leaves bit 14, kNoAutomaticAggressionBoxes, clear.
    options.messageBits = 16383;
    options.resolution = 0;
    options.teamBattingAggression = 5;
    options.teamBowlingAggression = 5;
    options.playerBattingAggression = 5;
    options.playerBowlingAggression = 5;
    options.outputBits = 0;
    options.gameBits =
        kAllowWeatherInterruptions | kAllowInjuries | kAutoStartNextTest | kAutoStartNextSeries;
    options.testDays = 5;
    options.oversPerDay = 90;
    options.oversBeforeNewBall = 80;
    options.padding15 = 0;
    options.followOnRuns = 200;
    options.noBallRuns = 1;
    options.wideRuns = 1;
    options.matchBits = kExtrasInBowlerAnalysis;
}
