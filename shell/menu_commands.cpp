// The commands of the main window's menu, keys and toolbar, and the menu put on the window.
#include "shell/menu_commands.h"

#include <algorithm>
#include <array>

#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/league_boxes.h"
#include "competition/league_start.h"
#include "competition/rating_averages_box.h"
#include "competition/record_list_boxes.h"
#include "data/export_database_box.h"
#include "data/ground_details_box.h"
#include "data/ground_editor.h"
#include "data/import_database_box.h"
#include "data/player_details_box.h"
#include "data/player_editor.h"
#include "data/reset_database_box.h"
#include "data/squad_details_box.h"
#include "data/squad_editor.h"
#include "engine/match_flow.h"
#include "engine/match_points_box.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "reports/html/database_html.h"
#include "reports/html/league_sites.h"
#include "reports/html/records_site.h"
#include "reports/pbm/pbm_squads_file.h"
#include "resources/help_pages.h"
#include "resources/main_menu.h"
#include "shell/about_box.h"
#include "shell/archive_commands.h"
#include "shell/database_commands.h"
#include "shell/main_window.h"
#include "shell/new_bowler_command.h"
#include "shell/options_commands.h"
#include "shell/position_commands.h"
#include "shell/series_commands.h"
#include "shell/test_menu_commands.h"
#include "shell/watching_commands.h"

namespace {

// Pairs an id with a plain function pointer, so the whole table can be a compile-time constant.
// Every handler has to accept the lParam, even if it has no use for it. A pointer cannot carry
// captured values, so the adapters below take the function they call, or the id they post, as a
// template argument.
struct MenuCommand {
    // Should occur once in the table, because the search stops at the first match. Several ids may
    // share one command: 1206, 1210 and 1810 all run PlayNextSeriesTestCommand.
    int id;
    void (*run)(std::int32_t lParam);
};

// Each Run gives a separate function with its own address, which fits the run field. The parameter
// type admits only functions that return nothing; a command with a result goes through
// IgnoringAnswer instead.
template <void (*Run)()> void WithoutArgument(std::int32_t) {
    Run();
}

// Takes a command of any return type, as long as it can be called with no arguments. Default
// arguments do not survive a call through a function pointer, so a command that has them needs a
// small wrapper of its own. The result is dropped here and never reaches DispatchMenuCommand.
template <auto Run> void IgnoringAnswer(std::int32_t) {
    Run();
}

// A fixed record list of the database's records table.
template <void (*Run)(const RecordsStructure*, std::int16_t)> void WithRecords(std::int32_t) {
    // The list function needs a records pointer and a 16-bit number, neither of which a menu
    // command carries, so it is handed to RunWithRecordsTable as a template argument instead of
    // being called here. Lists that take no arguments, such as 1625, use WithoutArgument.
    RunWithRecordsTable<Run>();
}

// The series averages of the home side, then of the away side.
template <void (*Run)(std::uint16_t subject, std::uint16_t kind)>
void SeriesAveragesOfBothSides(std::int32_t) {
    // The same kind goes to both calls; only the subject changes, 0 and then 1. The second call
    // starts once the first has returned.
    constexpr std::uint16_t kSeries = 1;
    Run(0, kSeries);
    Run(1, kSeries);
}

// Binds the page, since ShowHelpPage needs an argument and WithoutArgument accepts only functions
// without one. ShowHelpContents exists for the same reason.
void ShowHelpOnHelp() {
    platform::ShowHelpPage(resources::kHelpOnHelpPage);
}

void ShowHelpContents() {
    platform::ShowHelpPage(resources::kHelpContentsPage);
}

// A key of the Test menu stands for its command, which it posts so that the command's checks
// apply to the key as well.
template <int Command> void PostCommand(std::int32_t) {
    // Posting returns at once, so the command runs later, when the main window handles the
    // message, and not inside this call. The lParam of the key is not passed on. Command must be
    // the id of a row that does the work: a row that posted its own id would post it again without
    // end. Two rows may post the same id, as 2207 and 2211 both do with 1308.
    PostMainWindowMessage(platform::kCommandMessage, Command);
}

// The commands of the menu, the keys and the toolbar.
constexpr std::array kCommands = {
    MenuCommand{1001, WithoutArgument<ResumeSavedPosition>},
    MenuCommand{1002, WithoutArgument<WriteDataCommand>},
    MenuCommand{1003, WithoutArgument<ConfirmExit>},
    MenuCommand{1004, WithoutArgument<ConvertOldDatabaseCommand>},
    MenuCommand{1201, WithoutArgument<StartNewSeriesCommand>},
    MenuCommand{1202, SeriesAveragesOfBothSides<RunBattingAveragesBox>},
    MenuCommand{1203, SeriesAveragesOfBothSides<RunBowlingAveragesBox>},
    MenuCommand{1204, SeriesAveragesOfBothSides<RunRatingAveragesBox>},
    MenuCommand{1205, ShowSeriesResultsCommand},
    MenuCommand{1206, WithoutArgument<PlayNextSeriesTestCommand>},
    MenuCommand{1210, WithoutArgument<PlayNextSeriesTestCommand>},
    MenuCommand{1220, WithoutArgument<PlayOneOffTestCommand>},
    MenuCommand{1301, WithoutArgument<BattingAggressionCommand>},
    MenuCommand{1302, WithoutArgument<BowlingAggressionCommand>},
    MenuCommand{1303, WithoutArgument<TeamAggressionCommand>},
    MenuCommand{1304, WithoutArgument<NewBowlerCommand>},
    MenuCommand{1305, WithoutArgument<DeclareInningsCommand>},
    MenuCommand{1306, WithoutArgument<ScoreboardCommand>},
    MenuCommand{1307, WithoutArgument<RunTestRatingBox>},
    MenuCommand{1308, WithoutArgument<NextOverCommand>},
    MenuCommand{1309, WithoutArgument<CurrentConditionsCommand>},
    MenuCommand{1401, WithoutArgument<RunSquadBox>},
    MenuCommand{1402, WithoutArgument<RunPlayerBox>},
    MenuCommand{1403, WithoutArgument<RunGroundBox>},
    MenuCommand{1601, WithoutArgument<RunAllRecordsBoxes>},
    MenuCommand{1602, WithoutArgument<RunBattingRecordsBoxes>},
    MenuCommand{1603, WithoutArgument<RunBowlingRecordsBoxes>},
    MenuCommand{1604, WithoutArgument<RunFieldingRecordsBoxes>},
    MenuCommand{1605, WithoutArgument<RunPointsRecordsBoxes>},
    MenuCommand{1607, IgnoringAnswer<WriteRecordsSite>},
    MenuCommand{1610, WithoutArgument<RunBattingRatingBox>},
    MenuCommand{1611, WithoutArgument<RunHighestBattingRatingBox>},
    MenuCommand{1612, WithoutArgument<RunBowlingRatingBox>},
    MenuCommand{1613, WithoutArgument<RunHighestBowlingRatingBox>},
    MenuCommand{1614, WithoutArgument<RunFieldingRatingBox>},
    MenuCommand{1615, WithoutArgument<RunHighestFieldingRatingBox>},
    MenuCommand{1620, WithRecords<RunHighestInningsBox>},
    MenuCommand{1621, WithRecords<RunLowestInningsBox>},
    MenuCommand{1622, WithRecords<RunHighestScoresBox>},
    MenuCommand{1623, WithRecords<RunRunsSeriesBox>},
    MenuCommand{1624, WithRecords<RunHighestPartnershipsBox>},
    MenuCommand{1625, WithoutArgument<RunRunsTestsBox>},
    MenuCommand{1626, WithoutArgument<RunBattingAverageBox>},
    MenuCommand{1627, WithoutArgument<RunHundredsBox>},
    MenuCommand{1628, IgnoringAnswer<RunBattingSRBox>},
    MenuCommand{1629, IgnoringAnswer<RunPercent50Box>},
    MenuCommand{1630, WithRecords<RunWicketsInningsBox>},
    MenuCommand{1631, WithRecords<RunWicketsTestBox>},
    MenuCommand{1632, WithRecords<RunWktsSeriesBox>},
    MenuCommand{1633, WithoutArgument<RunWicketsBox>},
    MenuCommand{1634, WithoutArgument<RunBowlingAverageBox>},
    MenuCommand{1635, IgnoringAnswer<RunBowlingSRBox>},
    MenuCommand{1636, IgnoringAnswer<RunEconomyBox>},
    MenuCommand{1640, WithRecords<RunKeeperInningsBox>},
    MenuCommand{1641, WithRecords<RunKeeperTestBox>},
    MenuCommand{1642, WithRecords<RunKeeperSeriesBox>},
    MenuCommand{1643, WithoutArgument<RunKeeperTestsBox>},
    MenuCommand{1644, WithRecords<RunFielderInningsBox>},
    MenuCommand{1645, WithRecords<RunFielderTestBox>},
    MenuCommand{1646, WithRecords<RunFielderSeriesBox>},
    MenuCommand{1647, WithoutArgument<RunFielderTestsBox>},
    MenuCommand{1651, WithRecords<RunPointsTestBox>},
    MenuCommand{1652, WithRecords<RunPointsSeriesBox>},
    MenuCommand{1653, WithoutArgument<RunPointsTestsBox>},
    MenuCommand{1654, WithoutArgument<RunRatingAverageBox>},
    MenuCommand{1701, WithoutArgument<ShowHelpOnHelp>},
    MenuCommand{1702, WithoutArgument<ShowHelpContents>},
    MenuCommand{1703, WithoutArgument<RunAboutBox>},
    MenuCommand{1800, WithoutArgument<StartNewLeague>},
    MenuCommand{1801, WithoutArgument<RunLeagueTableBox>},
    MenuCommand{1802, WithoutArgument<RunLeagueResultsBox>},
    MenuCommand{1803, WithoutArgument<RunLeagueFixturesBox>},
    MenuCommand{1804, WithoutArgument<RunLeagueSummaryBox>},
    MenuCommand{1805, WithoutArgument<WriteLeagueSiteCommand>},
    MenuCommand{1806, IgnoringAnswer<WritePbmSquadsFile>},
    MenuCommand{1810, WithoutArgument<PlayNextSeriesTestCommand>},
    MenuCommand{1901, WithoutArgument<RunPlayerDatabaseBox>},
    MenuCommand{1902, WithoutArgument<RunSquadDatabaseBox>},
    MenuCommand{1903, WithoutArgument<RunGroundDatabaseBox>},
    MenuCommand{1904, WithoutArgument<ResetDatabase>},
    MenuCommand{1906, IgnoringAnswer<WriteDatabaseHtml>},
    MenuCommand{1909, WithoutArgument<RunImportDatabaseBox>},
    MenuCommand{1910, WithoutArgument<RunExportDatabaseBox>},
    MenuCommand{2000, IgnoringAnswer<ArchiveSeries>},
    MenuCommand{2001, IgnoringAnswer<ArchiveLeague>},
    MenuCommand{2002, IgnoringAnswer<ViewArchivedSeries>},
    MenuCommand{2003, IgnoringAnswer<ViewArchivedLeague>},
    MenuCommand{2100, WithoutArgument<DisplayOptionsCommand>},
    MenuCommand{2101, WithoutArgument<AggressionOptionsCommand>},
    MenuCommand{2102, WithoutArgument<GameOptionsCommand>},
    MenuCommand{2103, WithoutArgument<MatchOptionsCommand>},
    MenuCommand{2104, WithoutArgument<OutputOptionsCommand>},
    MenuCommand{2200, PostCommand<1309>},
    MenuCommand{2201, PostCommand<1301>},
    MenuCommand{2202, PostCommand<1302>},
    MenuCommand{2203, PostCommand<1303>},
    MenuCommand{2204, PostCommand<1304>},
    MenuCommand{2205, PostCommand<1305>},
    MenuCommand{2206, PostCommand<1306>},
    MenuCommand{2207, PostCommand<1308>},
    MenuCommand{2210, PostCommand<1306>},
    MenuCommand{2211, PostCommand<1308>},
};

// Searches from the front, so the rows may stand in any order. The pointer leads into the constant
// table: it stays valid for the whole run and the caller has nothing to release. Null means that
// no row has the id.
const MenuCommand* FindCommand(int id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [id](const MenuCommand& command) { return command.id == id; });
    // The end iterator must not be dereferenced, so it is tested first. The &* turns the iterator
    // into a plain pointer, as the iterator of std::array need not be one.
    return it == kCommands.end() ? nullptr : &*it;
}

} // namespace

// An id from 2200 on that stands for a key or button takes two passes. 2205, for example, finds
// PostCommand<1305>, which posts 1305; when that id is dispatched in its turn,
// DeclareInningsCommand runs.
void DispatchMenuCommand(int command, std::int32_t lParam) {
    // An id between the rows, such as 1208, gives null and is passed over silently.
    if (const MenuCommand* found = FindCommand(command)) {
        // The lParam goes on unchanged, but only row 1205 puts its command in the table directly
        // and so can read it; the adapters leave it unnamed.
        found->run(lParam);
    }
}

// Menu and keys go on together in one call. Their ids have to agree with the rows of kCommands: an
// item whose id has no row can be picked but does nothing, so a new item needs a row as well.
void InstallMainMenu() {
    platform::SetMainMenu(resources::MainMenuResource(), resources::MainAcceleratorsResource());
}
