// A series between two squads of the starter database, computer against computer.
#include "tests/engine/starter_series_fixture.h"

#include "data/database_file.h"
#include "data/state.h"
#include "engine/random_generator.h"
#include "platform/windows.h"

// Loads the starter database and sets up CurrentSeries for two computer captains. The load comes
// first because the grounds are read from SquadTable. A failed load ends this function, but the
// calling test runs on unless it checks for the failure.
void StarterSeries::SetUpSeries(int home, int away, int tests, std::uint64_t seed) {
    ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
    DatabasePath = folder / "Quillmont Test Database.db";
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    SetDefaultOptions(Options);
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kComputerCaptain;
    CurrentSeries.squad[0] = std::int16_t(home);
    CurrentSeries.squad[1] = std::int16_t(away);
    CurrentSeries.testCount = std::uint16_t(tests);
    // All six entries are filled whatever the number of Tests: 0, 2 and 4 get the first ground, 1,
    // 3 and 5 the second.
    for (int test = 0; test < 6; ++test) {
        CurrentSeries.testGround[test] = std::uint8_t(SquadTable[home].grounds[test % 2]);
    }
    SeedRandom(seed);
}
