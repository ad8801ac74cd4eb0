// The starter database loaded with the whole game around it.
#include "tests/shell/starter_game_fixture.h"

#include "data/database_file.h"
#include "data/state.h"
#include "engine/random_generator.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"

// Loads the starter database but points DatabasePath into the temporary folder, so that files
// named after it land there, then sets up window, steps and menu and seeds the generator last.
void StarterGame::OpenStarterGame(std::uint64_t seed) {
    ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
    DatabasePath = folder / "Quillmont Test Database.db";
    SetDefaultOptions(Options);
    OpenUnattendedMainWindow();
    InstallSeriesSteps();
    InstallMainMenu();
    SeedRandom(seed);
}
