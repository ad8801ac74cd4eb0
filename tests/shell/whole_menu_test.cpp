// Every item of the menu and every key, chosen at each moment of play as a user would choose it:
// each reaches its command's operation (the box or dialog opened, the message shown or posted),
// or is greyed, or is passed over by its command's own rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/folders.h"
#include "data/league_record.h"
#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "resources/main_menu.h"
#include "shell/engine_steps.h"
#include "shell/main_window.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/program.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/start_up.h"
#include "shell/state.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::MenuItemState;

enum Moment {
    kFirstStart,   // the starter database, nothing played
    kReturning,    // a database with records and a position saved in the middle of a Test
    kBetweenTests, // the first Test of two played, the second waiting for Play next Series Test
    kLive,         // a Test captained by a person on each side, waiting for a click
    kSeriesOver,   // a one-Test series played to its end
    kReplay,       // its Test replayed from the summary of the series, waiting for a click
    kLeague,       // a league of one-Test series, its first fixture played, the next waiting
    kLeagueOver,   // a league of two squads played to its end
    kPlayByMail,   // a play-by-mail league just started, its first fixture waiting
    kAfterReplay,  // a league's fixture between its Tests, after a replay of the fixture before
    kMoments
};

const char* const kMomentNames[] = {"first start",  "returning",     "between Tests", "live Test",
                                    "series over",  "replay",        "league",        "league over",
                                    "play-by-mail", "after a replay"};

// What is recorded while commands are tried: the messages of play the main window is posted,
// which are noted instead of played so that the moment stays as it is.
bool Probing = false;
std::vector<std::string> Posted;

std::string PlayMessageName(std::uint32_t number) {
    switch (number) {
    case WM_STARTSERIES:
        return "WM_STARTSERIES";
    case WM_STARTTEST:
        return "WM_STARTTEST";
    case WM_CONTINUEPLAY:
        return "WM_CONTINUEPLAY";
    case WM_ENDINNINGS:
        return "WM_ENDINNINGS";
    case WM_REPLAYTEST:
        return "WM_REPLAYTEST";
    case WM_OVERREADY:
        return "WM_OVERREADY";
    case WM_PLAYBALL:
        return "WM_PLAYBALL";
    default:
        return "message " + std::to_string(number);
    }
}

void Procedure(platform::WindowId window, const platform::Message& message) {
    if (Probing && message.number >= platform::kFirstProgramMessage) {
        // A resumed Test goes on from the over it was saved in, whatever its number.
        const bool overInPlay =
            message.number == WM_OVERREADY && message.wParam == Current.overNumber;
        Posted.push_back("post " + PlayMessageName(message.number) + " " +
                         (overInPlay ? "of the over in play" : std::to_string(message.wParam)));
        return;
    }
    ZovuridProc(window, message);
}

// The squads' places in the pickers, sorted by name.
constexpr int kPortSabelle = 5;
constexpr int kMorrowfen = 3;

void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

// A series set up through the New Series box, with a person captaining both sides or neither.
void StartSeries(int tests, bool people) {
    std::vector<DialogAction> actions = {DialogAction::type(108, std::to_string(tests)),
                                         DialogAction::click(103), DialogAction::click(107)};
    if (people) {
        actions.push_back(DialogAction::click(102));
        actions.push_back(DialogAction::click(106));
    }
    actions.push_back(DialogAction::click(150));
    Script("NewSeriesBox", actions);
    Script("GetSquadBox", {DialogAction::select(200, kPortSabelle), DialogAction::click(150)});
    Script("GetSquadBox", {DialogAction::select(200, kMorrowfen), DialogAction::click(150)});
    platform::ChooseMenuCommand(1201);
}

// A league of the database's first squads, set up through the New League box, which proposes
// them all: the first row after the league's is cleared until the rest have closed up.
void StartLeague(int squads, bool playByMail, int tests = 1) {
    std::vector<DialogAction> actions(10 - squads, DialogAction::click(500 + squads));
    if (playByMail) {
        actions.push_back(DialogAction::click(700));
        actions.push_back(DialogAction::type(800, "Spring Pool"));
    } else {
        actions.push_back(DialogAction::type(600, std::to_string(tests)));
    }
    actions.push_back(DialogAction::click(150));
    Script("NewLeagueBox", actions);
    platform::ChooseMenuCommand(1800);
}

// The first fixture's cell in the league's results box.
constexpr int kFirstResultCell = 400;

// A command chosen from the menu, and the play it starts run to its end with nobody at the screen.
void ChooseAndPlay(int command) {
    platform::ChooseMenuCommand(command);
    RunChainUnattended();
}

bool IsWaitingForClick() {
    return WaitingForClick == 1;
}

// What the program holds at a moment, to tell whether trying a command changed it.
struct Held {
    std::vector<platform::MenuNode> menu = platform::MainMenu();
    Toolbar toolbar = ToolbarButtons;
    std::unique_ptr<SeriesStructure> series = std::make_unique<SeriesStructure>(CurrentSeries);
    CurrentStructure current = Current;
    std::unique_ptr<LeagueStructure> league = std::make_unique<LeagueStructure>(CurrentLeague);
    OptionData options = Options;
    int queued = platform::QueuedMessageCount();

    bool operator==(const Held& other) const {
        return SameMenu(menu, other.menu) && Same(toolbar, other.toolbar) &&
               Same(*series, *other.series) && Same(current, other.current) &&
               Same(*league, *other.league) && Same(options, other.options) &&
               queued == other.queued;
    }

    template <class Record> static bool Same(const Record& a, const Record& b) {
        return std::memcmp(&a, &b, sizeof(Record)) == 0;
    }

    static bool SameMenu(const std::vector<platform::MenuNode>& a,
                         const std::vector<platform::MenuNode>& b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].id != b[i].id || a[i].greyed != b[i].greyed ||
                !SameMenu(a[i].children, b[i].children)) {
                return false;
            }
        }
        return true;
    }
};

// The files beside the database are dated long ago, so that any file a command writes, even
// within the same tick of the clock, is told by its date.
const std::filesystem::file_time_type kLongAgo =
    std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10);

void DateFilesLongAgo() {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(DatabasePath.parent_path(), error)) {
        std::filesystem::last_write_time(entry.path(), kLongAgo, error);
    }
}

std::vector<std::string> FilesWritten() {
    std::vector<std::string> written;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(DatabasePath.parent_path(), error)) {
        if (entry.last_write_time(error) != kLongAgo) {
            written.push_back(entry.path().filename().string());
        }
    }
    std::sort(written.begin(), written.end());
    return written;
}

// A run of names as one happening: each of one or two, or the first and last of more.
void AddRun(std::vector<std::string>& happened, const std::string& one, const std::string& many,
            const std::vector<std::string>& names) {
    if (names.size() > 2) {
        happened.push_back(many + " " + names.front() + " .. " + names.back() + " (" +
                           std::to_string(names.size()) + ")");
        return;
    }
    for (const std::string& name : names) {
        happened.push_back(one + " " + name);
    }
}

// What choosing the item or pressing the key does now, in the order of its kinds.
std::string Try(const char* key, int id) {
    Headless().shownDialogs.clear();
    Headless().shownBoxes.clear();
    Headless().shownFileDialogs.clear();
    Headless().shownHelpPages.clear();
    Headless().openedAddresses.clear();
    Headless().dialogScripts.clear();
    Headless().boxAnswers.assign(8, platform::MessageResult::No);
    Posted.clear();
    DateFilesLongAgo();
    if (key == nullptr) {
        platform::ChooseMenuCommand(id);
    } else {
        platform::PressKey(key);
    }
    Headless().runUntilIdle();
    std::vector<std::string> happened;
    AddRun(happened, "dialog", "dialogs", Headless().shownDialogs);
    for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
        happened.push_back("box " + box.text.substr(0, box.text.find('\n')));
    }
    for (const platform::FileDialogRequest& file : Headless().shownFileDialogs) {
        happened.push_back((file.open ? "open " : "save ") + file.fileName);
    }
    for (const std::string& page : Headless().shownHelpPages) {
        happened.push_back("help " + page);
    }
    for (const std::string& address : Headless().openedAddresses) {
        happened.push_back("opened " + address);
    }
    happened.insert(happened.end(), Posted.begin(), Posted.end());
    AddRun(happened, "wrote", "wrote files", FilesWritten());
    std::string text;
    for (const std::string& one : happened) {
        text += (text.empty() ? "" : "; ") + one;
    }
    return text;
}

class WholeMenu : public ::testing::Test {
  protected:
    void TearDown() override {
        Probing = false;
        Posted.clear();
    }

    // Starts the game afresh, as start-up leaves it, on a database of the folder.
    void OpenGame(const std::filesystem::path& database) {
        ResetProgramState();
        Headless().reset();
        platform::ResetMessageQueue();
        files.useAsConfigHome();
        LoadStartUpOptions();
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", Procedure});
        InstallMainMenu();
        InstallEngineSteps();
        InstallSeriesSteps();
        InitToolbar(ToolbarButtons);
        ASSERT_EQ(CreateMatchWindows(main), 1);
        InstallMatchWindows();
        SizeMainWindow(false);
        DatabasePath = database;
        ASSERT_TRUE(LoadChosenDatabase());
        EnableMenusForRecordedData();
        Options.messageBits = 0;
        Options.gameBits &= ~(kAutoStartNextTest | kAutoStartNextSeries);
        SeedRandom(17);
    }

    // A fresh folder with a copy of the starter database.
    std::filesystem::path FreshDatabase() {
        ++builds;
        const std::filesystem::path folder = files / ("game" + std::to_string(builds));
        std::filesystem::create_directories(folder);
        const std::filesystem::path database = folder / "Quillmont Test Database.db";
        std::filesystem::copy_file(ZOVURID_STARTER_DATABASE, database);
        return database;
    }

    void Build(Moment moment) {
        Probing = false;
        const std::filesystem::path database = FreshDatabase();
        OpenGame(database);
        switch (moment) {
        case kFirstStart:
            break;
        case kReturning:
            Options.gameBits |= kAutoStartNextTest;
            StartSeries(1, false);
            RunChainUnattended();
            StartSeries(1, false);
            ASSERT_TRUE(
                RunChainUntil([] { return Current.timeOfDay >= 800 && Current.overNumber >= 3; }));
            platform::ChooseMenuCommand(1002);
            ASSERT_TRUE(RunChainUntil([] { return GetSavedPositionPath(nullptr); }));
            OpenGame(database);
            break;
        case kBetweenTests:
            StartSeries(2, false);
            RunChainUnattended();
            ChooseAndPlay(1206);
            ASSERT_EQ(Current.testIndex, 1);
            break;
        case kLive:
            StartSeries(1, true);
            RunChainUnattended();
            platform::ChooseMenuCommand(1206);
            ASSERT_TRUE(RunChainUntil(IsWaitingForClick));
            break;
        case kSeriesOver:
            StartSeries(1, false);
            RunChainUnattended();
            ChooseAndPlay(1206);
            ASSERT_EQ(Current.testIndex, kNone16);
            break;
        case kReplay:
            StartSeries(1, false);
            RunChainUnattended();
            platform::ChooseMenuCommand(1206);
            Script("SeriesSummaryBox", {DialogAction::click(900)});
            ASSERT_TRUE(RunChainUntil(IsWaitingForClick));
            ASSERT_TRUE(IsReplay());
            break;
        case kLeague:
            StartLeague(4, false);
            RunChainUnattended();
            ChooseAndPlay(1206);
            break;
        case kLeagueOver:
            StartLeague(2, false);
            RunChainUnattended();
            ChooseAndPlay(1206);
            for (int fixture = 0; fixture < 2; ++fixture) {
                ChooseAndPlay(1810);
            }
            ASSERT_EQ(LeagueComplete, 1);
            break;
        case kPlayByMail:
            StartLeague(4, true);
            RunChainUnattended();
            break;
        case kAfterReplay: {
            // The first fixture's two Tests, then the first Test of the second fixture.
            StartLeague(2, false, 2);
            RunChainUnattended();
            for (const int command : {1206, 1206, 1810}) {
                ChooseAndPlay(command);
            }
            ASSERT_EQ(CurrentLeague.round, 1);
            ASSERT_EQ(Current.testIndex, 1);
            // The first fixture's first Test is replayed from its cell of the league's results.
            const LeagueFixture& first = CurrentLeague.fixtures[0][0];
            Script("LeagueResultsBox",
                   {DialogAction::click(kFirstResultCell +
                                        LeagueGridIndex(first.homeSlot, first.awaySlot))});
            Script("SeriesSummaryBox", {DialogAction::click(900)});
            platform::ChooseMenuCommand(1802);
            ASSERT_TRUE(RunChainUntil(IsReplay));
            RunChainUnattended();
            ASSERT_FALSE(IsReplay());
            break;
        }
        default:
            break;
        }
        Headless().runUntilIdle();
        Probing = true;
    }

    TempFolder files;
    int builds = 0;
};

// One item chosen from the menu, or one key pressed, and what it does at each moment. The
// moments are those of Moment, in order: x does what, y does other, - is greyed, 0 is passed
// over by its command's own rule though the user may choose it.
struct Case {
    const char* key; // nullptr for the menu item
    int command;     // the item's, or the command of the key
    int item;        // the menu item whose state a key follows; 0 for none
    const char* moments;
    const char* what;
    const char* other = "";
};

constexpr const char* kConvertRefused = "box An old database can be converted only while no series "
                                        "or league is in play.";
constexpr const char* kTestLists = "-xx-xxxx-x";   // after a Test has been played
constexpr const char* kSeriesLists = "-x--xxxx-x"; // after a series has ended

constexpr Case Item(int id, const char* moments, const char* what, const char* other = "") {
    return {nullptr, id, id, moments, what, other};
}

const Case kCases[] = {
    Item(1001, "-x--------", "post WM_OVERREADY of the over in play"),
    Item(1002, "--xx--xxxx",
         "box Current data position successfully saved.; wrote Quillmont Test Database.dat"),
    Item(1004, "xxyyxyyxyy", "open NUMBER.DAT", kConvertRefused),
    Item(1003, "xxxxxxxxxx", "box Are you sure you want to Exit?"),
    Item(1301, "---x------", "dialog BattingFactorBox"),
    Item(1302, "---x------", "dialog BowlingFactorBox"),
    Item(1303, "---x------", "dialog TeamFactorBox"),
    Item(1304, "---x------", "dialog NewBowlerBox"),
    Item(1305, "---x------", "box You are ahead by 0 run."),
    Item(1306, "---x-x----", "dialog ScoreboardBox"),
    Item(1307, "---x-x----", "dialog TestRatingBox"),
    Item(1308, "---x-x----", "post WM_CONTINUEPLAY 0"),
    Item(1309, "---x-x----", "dialog ConditionsBox"),
    Item(1201, "xx--x--x--", "post WM_STARTSERIES 0"),
    Item(1220, "xx--x--x--", "post WM_STARTSERIES 1"),
    Item(1206, "--x------x", "post WM_STARTTEST 1"),
    Item(1202, "--x------x", "dialog BattingAveragesBox; dialog BattingAveragesBox"),
    Item(1203, "--x------x", "dialog BowlingAveragesBox; dialog BowlingAveragesBox"),
    Item(1204, "--x------x", "dialog RatingAveragesBox; dialog RatingAveragesBox"),
    Item(1205, "--xxxxx--x", "dialog SeriesSummaryBox"),
    Item(1800, "xx--x--x--", "dialog NewLeagueBox"),
    Item(1810, "------x-x-", "post WM_STARTSERIES 0"),
    Item(1801, "------xxxx", "dialog LeagueTableBox"),
    Item(1802, "------xxxx", "dialog LeagueResultsBox"),
    Item(1803, "------x-xx", "dialog LeagueFixturesBox"),
    Item(1804, "------x-xx", "dialog LeagueSummaryBox"),
    Item(1805, "------xxyx", "box Index file is leaindex.htm; wrote leaindex.htm",
         "box Index file is pbmindex.htm; wrote files esk.htm .. var.htm (37)"),
    Item(1806, "xxxxxxxxxx", "box Squad details written to pbmsqds.txt; wrote pbmsqds.txt"),
    Item(1401, "xxxxxxxxxx", "dialog SquadBox"),
    Item(1402, "xxxxxxxxxx", "dialog PlayerBox"),
    Item(1403, "xxxxxxxxxx", "dialog GroundBox"),
    Item(1610, kTestLists, "dialog BattingRatingBox"),
    Item(1611, kTestLists, "dialog HighestBattingRatingBox"),
    Item(1612, kTestLists, "dialog BowlingRatingBox"),
    Item(1613, kTestLists, "dialog HighestBowlingRatingBox"),
    Item(1614, kTestLists, "dialog FieldingRatingBox"),
    Item(1615, kTestLists, "dialog HighestFieldingRatingBox"),
    Item(1620, kTestLists, "dialog HighestInningsBox"),
    Item(1621, kTestLists, "dialog LowestInningsBox"),
    Item(1622, kTestLists, "dialog HighestScoresBox"),
    Item(1623, kSeriesLists, "dialog RunsSeriesBox"),
    Item(1624, kTestLists, "dialogs HighestPartnershipsBox .. HighestPartnershipsBox (10)"),
    Item(1625, kTestLists, "dialog RunsTestsBox"),
    Item(1626, kTestLists, "dialog BattingAverageBox"),
    Item(1627, kTestLists, "dialog HundredsBox"),
    Item(1628, kTestLists, "dialog BattingSRBox"),
    Item(1629, kTestLists, "dialog Percent50Box"),
    Item(1630, kTestLists, "dialog WicketsInningsBox"),
    Item(1631, kTestLists, "dialog WicketsTestBox"),
    Item(1632, kSeriesLists, "dialog WktsSeriesBox"),
    Item(1633, kTestLists, "dialog WicketsBox"),
    Item(1634, kTestLists, "dialog BowlingAverageBox"),
    Item(1635, kTestLists, "dialog BowlingSRBox"),
    Item(1636, kTestLists, "dialog EconomyBox"),
    Item(1640, kTestLists, "dialog KeeperInningsBox"),
    Item(1641, kTestLists, "dialog KeeperTestBox"),
    Item(1642, kSeriesLists, "dialog KeeperSeriesBox"),
    Item(1643, kTestLists, "dialog KeeperTestsBox"),
    Item(1644, kTestLists, "dialog FielderInningsBox"),
    Item(1645, kTestLists, "dialog FielderTestBox"),
    Item(1646, kSeriesLists, "dialog FielderSeriesBox"),
    Item(1647, kTestLists, "dialog FielderTestsBox"),
    Item(1651, kTestLists, "dialog PointsTestBox"),
    Item(1652, kSeriesLists, "dialog PointsSeriesBox"),
    Item(1653, kTestLists, "dialog PointsTestsBox"),
    Item(1654, kTestLists, "dialog RatingAverageBox"),
    Item(1602, kSeriesLists, "dialogs HighestInningsBox .. Percent50Box (19)"),
    Item(1603, kSeriesLists, "dialogs WicketsInningsBox .. EconomyBox (7)"),
    Item(1604, kSeriesLists, "dialogs KeeperInningsBox .. FielderTestsBox (8)"),
    Item(1605, kSeriesLists, "dialogs PointsTestBox .. RatingAverageBox (4)"),
    Item(1601, kSeriesLists, "dialogs HighestInningsBox .. RatingAverageBox (38)"),
    Item(1607, "xxxxxxxxxx", "wrote files cal.htm .. var.htm (43)"),
    Item(1901, "xx--x--xx-", "dialog PlayerDatabaseBox"),
    Item(1902, "xx--x--xx-", "dialog SquadDatabaseBox"),
    Item(1903, "xx--x--xx-", "dialog GroundDatabaseBox"),
    Item(1904, "xx--x--x--", "dialog ResetDatabaseBox"),
    Item(1909, "xx--x--xx-", "dialog ImportDatabaseBox"),
    Item(1910, "xx--x--xx-", "dialog ExportDatabaseBox"),
    Item(1906, "xxxxxxxxxx",
         "box Player, Squad & Ground Databases have been written to DATA.HTM.; wrote data.htm"),
    Item(2000, "----x-xx--", "save Series.ser"),
    Item(2001, "-------x--", "save League.lea"),
    Item(2002, "xx--x-xx--", "open Series.ser"),
    Item(2003, "xx--x--x--", "open League.lea"),
    Item(2100, "xxxxxxxxxx", "dialog OptionsDisplayBox"),
    Item(2101, "xxxxxxxxxx", "dialog OptionsAggressionBox"),
    Item(2102, "xxxxxxxxxx", "dialog OptionsGameBox"),
    Item(2103, "xxxxxxxxxx", "dialog OptionsMatchBox"),
    Item(2104, "xxxxxxxxxx", "dialog OptionsOutputBox"),
    Item(1701, "xxxxxxxxxx", "help help_window.html"),
    Item(1703, "xxxxxxxxxx", "dialog AboutBox"),
    {"F1", 1702, 0, "xxxxxxxxxx", "help contents.html"},
    {"Alt+F1", 1703, 1703, "xxxxxxxxxx", "dialog AboutBox"},
    {"Alt+F4", 1003, 1003, "xxxxxxxxxx", "box Are you sure you want to Exit?"},
    {"Ctrl+N", 1201, 1201, "xx--x--x--", "post WM_STARTSERIES 0"},
    {"Ctrl+C", 1210, 0, "xxy0x0xxxy", "post WM_STARTSERIES 0", "post WM_STARTTEST 1"},
    {"Ctrl+L", 1800, 1800, "xx--x--x--", "dialog NewLeagueBox"},
    {"Ctrl+T", 1801, 1801, "------xxxx", "dialog LeagueTableBox"},
    {"Ctrl+R", 1802, 1802, "------xxxx", "dialog LeagueResultsBox"},
    {"Ctrl+S", 1401, 1401, "xxxxxxxxxx", "dialog SquadBox"},
    {"Ctrl+P", 1402, 1402, "xxxxxxxxxx", "dialog PlayerBox"},
    {"Ctrl+G", 1403, 1403, "xxxxxxxxxx", "dialog GroundBox"},
    {"Ctrl+A", 1601, 1601, kSeriesLists, "dialogs HighestInningsBox .. RatingAverageBox (38)"},
    {"Ctrl+B", 1610, 1610, kTestLists, "dialog BattingRatingBox"},
    {"Ctrl+O", 1612, 1612, kTestLists, "dialog BowlingRatingBox"},
    {"Ctrl+F", 1614, 1614, kTestLists, "dialog FieldingRatingBox"},
    {"Return", 2210, 1306, "---x-x----", "dialog ScoreboardBox"},
    {"Space", 2211, 1308, "---x-x----", "post WM_CONTINUEPLAY 0"},
    {"0", 2200, 1309, "---x-x----", "dialog ConditionsBox"},
    {"1", 2201, 1301, "---x------", "dialog BattingFactorBox"},
    {"2", 2202, 1302, "---x------", "dialog BowlingFactorBox"},
    {"3", 2203, 1303, "---x------", "dialog TeamFactorBox"},
    {"4", 2204, 1304, "---x------", "dialog NewBowlerBox"},
    {"5", 2205, 1305, "---x------", "box You are ahead by 0 run."},
    {"6", 2206, 1306, "---x-x----", "dialog ScoreboardBox"},
    {"7", 2207, 1308, "---x-x----", "post WM_CONTINUEPLAY 0"},
};

std::string Named(const Case& tried) {
    return tried.key != nullptr ? std::string("key ") + tried.key
                                : "item " + std::to_string(tried.command);
}

void CollectIds(const std::vector<platform::MenuNode>& nodes, std::vector<int>& ids) {
    for (const platform::MenuNode& node : nodes) {
        if (!node.separator && node.children.empty()) {
            ids.push_back(node.id);
        }
        CollectIds(node.children, ids);
    }
}

// The program from its start to the choice of a database, which is cancelled: every item and key
// is tried while the About box is open.
void TryBeforeADatabase(const TempFolder& files) {
    ResetProgramState();
    Headless().reset();
    files.useAsConfigHome();
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtimeBefore = runtime != nullptr ? runtime : "";
    setenv("XDG_RUNTIME_DIR", files.path().c_str(), 1);
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::look([](platform::WindowId) {
              for (const Case& tried : kCases) {
                  EXPECT_EQ(Try(tried.key, tried.command), "")
                      << Named(tried) << " before a database";
              }
              EXPECT_FALSE(
                  platform::IsMessageQueued(platform::MainWindow(), platform::kCommandMessage));
          }),
          DialogAction::click(150)}});
    EXPECT_EQ(RunZovurid(), 0);
    EXPECT_EQ(Headless().shownFileDialogs.size(), 1u);
    if (runtime != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtimeBefore.c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
}

TEST_F(WholeMenu, EveryItemAndKeyDoesWhatItsMomentAllows) {
    std::vector<int> items;
    std::vector<std::pair<std::string, int>> keys;
    for (const Case& tried : kCases) {
        if (tried.key == nullptr) {
            items.push_back(tried.command);
        } else {
            keys.emplace_back(tried.key, tried.command);
        }
    }
    std::vector<int> menuItems;
    CollectIds(resources::MainMenuResource(), menuItems);
    ASSERT_EQ(items, menuItems) << "every item of the menu, in its order";
    std::vector<std::pair<std::string, int>> menuKeys;
    for (const platform::Accelerator& key : resources::MainAcceleratorsResource()) {
        menuKeys.emplace_back(key.key, key.command);
    }
    ASSERT_EQ(keys, menuKeys) << "every key, in its order";

    // Before a database is chosen the About box or the file choice is open: nothing is taken.
    TryBeforeADatabase(files);

    for (int moment = 0; moment < kMoments; ++moment) {
        Build(Moment(moment));
        for (const Case& tried : kCases) {
            const char mark = tried.moments[moment];
            const Held before;
            const MenuItemState state = platform::MenuItemStateOf(tried.item);
            const std::string happened = Try(tried.key, tried.command);
            const std::string expected = mark == 'x' ? tried.what : mark == 'y' ? tried.other : "";
            EXPECT_EQ(happened, expected) << Named(tried) << " at " << kMomentNames[moment];
            if (tried.item != 0) {
                EXPECT_EQ(state, mark == '-' ? MenuItemState::Greyed : MenuItemState::Enabled)
                    << Named(tried) << " at " << kMomentNames[moment];
            }
            // A command that changed what the moment holds leaves the next case a moment of its
            // own.
            if (!(Held() == before)) {
                Build(Moment(moment));
            }
        }
    }
}

} // namespace
