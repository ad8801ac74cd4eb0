// Leagues of two squads of the starter database played headless to their ends.
#include "tests/reports/pbm_league_fixture.h"

#include <vector>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/options_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/random_generator.h"
#include "platform/menu.h"
#include "shell/match_boxes.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

// Builds small leagues from two squads of the starter database and plays them through the boxes
// and menu commands a user would drive. SetUp loads the database and installs the main window's
// handlers. The play methods then queue dialog actions in the headless backend's dialogScripts,
// choose a menu command and run the message chain. A box's script has to be queued before the
// command that opens the box, and scriptFaults is asserted empty after each run.
void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

// The box proposes the database's squads; all but the first two are cleared.
std::vector<DialogAction> TwoSquads() {
    return std::vector<DialogAction>(8, DialogAction::click(502));
}

} // namespace

void PlayedLeague::SetUp() {
    std::filesystem::create_directory(site);
    // A fatal failure here ends SetUp and keeps the test body from running, so no league is played
    // on tables that did not load.
    ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
    DatabasePath = site / "Quillmont Test Database.db";
    SetTextField(SquadTable[0].name, kMarkupName);
    SetTextField(SquadTable[0].shortName, "../x");
    SetTextField(SquadTable[1].name, kFenmoorName);
    SetTextField(SquadTable[1].shortName, "FEN");
    SetDefaultOptions(Options);
    OpenUnattendedMainWindow();
    InstallSeriesSteps();
    InstallMainMenu();
    InstallMatchBoxes();
    // A fixed seed starts the generator from the same state in each test.
    SeedRandom(23);
}

void PlayedLeague::StartPbmLeague() {
    std::vector<DialogAction> setUp = TwoSquads();
    for (const int id : {700, 900, 901}) {
        setUp.push_back(DialogAction::click(id));
    }
    setUp.push_back(DialogAction::type(800, "Cup of Tarn"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    platform::ChooseMenuCommand(1800);
    RunChainUnattended();
    // The streamed front() is evaluated only when the assertion fails, which is when the vector
    // holds at least one fault.
    ASSERT_TRUE(Headless().scriptFaults.empty()) << Headless().scriptFaults.front();
}

void PlayedLeague::PlayPbmLeague(const std::function<void()>& afterRound,
                                 std::array<bool, 2> pagesWanted) {
    StartPbmLeague();
    for (int round = 0; round < 2; ++round) {
        for (int side = 0; side < 2; ++side) {
            Script("SelectLeagueTeamBox", {DialogAction::click(120), DialogAction::click(150)});
        }
        Script("SeriesSummaryBox", {DialogAction::click(150)});
        Script("LeagueSummaryBox", {DialogAction::click(150)});
        // The assignment replaces any answers left over, so each round starts with exactly two:
        // Ok, then the reply about the pages. With {true, false}, round 0 ends in Yes and round 1
        // in No.
        Headless().boxAnswers = {platform::MessageResult::Ok, pagesWanted[std::size_t(round)]
                                                                  ? platform::MessageResult::Yes
                                                                  : platform::MessageResult::No};
        // Asked again in round 1, this also shows that the command is still available after the
        // first round.
        ASSERT_FALSE(platform::IsMenuItemGreyed(1810));
        platform::ChooseMenuCommand(1810);
        RunChainUnattended();
        ASSERT_TRUE(Headless().scriptFaults.empty()) << Headless().scriptFaults.front();
        // The default argument is an empty std::function, and calling that would throw.
        if (afterRound) {
            afterRound();
        }
    }
}

void PlayedLeague::PlayLeagueOfSeries() {
    std::vector<DialogAction> setUp = TwoSquads();
    setUp.push_back(DialogAction::type(600, "1"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    // One command starts this league and plays it to its end, so the boxes shown at the end need
    // their scripts before it is chosen.
    Script("LeagueResultsBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    platform::ChooseMenuCommand(1800);
    RunChainUnattended();
    ASSERT_TRUE(Headless().scriptFaults.empty()) << Headless().scriptFaults.front();
    ASSERT_EQ(LeagueComplete, 1);
}

// The set sorts the names, so comparisons do not depend on the unspecified order of
// directory_iterator. Subfolders are named but not entered.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}
