// The steps of start-up between the main window and the message loop.
#include "shell/start_up.h"

#include <initializer_list>
#include <utility>

#include "data/folders.h"
#include "data/none.h"
#include "data/option_file.h"
#include "data/start_up_tables.h"
#include "data/state.h"
#include "data/tables.h"
#include "engine/state.h"
#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "reports/file_choice.h"
#include "reports/state.h"
#include "shell/main_window_size.h"
#include "shell/state.h"

namespace {

// Carries out the start-up steps: options, window size, choice and loading of the database, then
// the menu items its records allow. The order matters, since the window size reads the options and
// the menus read the loaded tables.
constexpr int kReadDataItem = 1001;

// The record lists that need a Test record: ratings, innings, Test and career lists.
constexpr std::pair<int, int> kTestRecordItems[] = {
    {1610, 1615}, {1620, 1622}, {1624, 1631}, {1633, 1636}, {1640, 1641},
    {1643, 1645}, {1647, 1647}, {1651, 1651}, {1653, 1654},
};

// The lists that need a series record.
constexpr std::pair<int, int> kSeriesRecordItems[] = {
    {1601, 1605}, {1623, 1623}, {1632, 1632}, {1642, 1642}, {1646, 1646}, {1652, 1652},
};

// Both ends of a range are included, so a single item is written with the same id twice.
template <std::size_t N>
void EnableItems(const std::pair<int, int> (&ranges)[N], bool enabled = true) {
    for (const auto& [first, last] : ranges) {
        for (int id = first; id <= last; ++id) {
            platform::EnableMenuItem(id, enabled);
        }
    }
}

// Only ever enables items. The first record entry is read once the table is known to exist and
// hold something, and a holder of none there leaves that group as it was.
void EnableRecordListsWithEntries() {
    if (RecordsTable != nullptr && TableCounts.records > 0) {
        if (!IsNone16(RecordsTable[0].highestInnings.holder.squad)) {
            EnableItems(kTestRecordItems);
        }
        if (!IsNone16(RecordsTable[0].mostRunsSeries.holder.squad)) {
            EnableItems(kSeriesRecordItems);
        }
    }
}

} // namespace

void LoadStartUpOptions() {
    SetDefaultOptions(Options);
    LoadOptions();
}

void SizeMainWindow(bool redraw) {
    const platform::Size screen = platform::ScreenSize();
    const WindowSize size = MainWindowSizeFor(Options.resolution, {screen.width, screen.height});
    LayoutWidth = std::int16_t(LayoutWidthFor(size.width));
    LayoutHeight = std::int16_t(size.height);
    // Half the spare space goes on each side: a width of 1024 on a 1920 screen starts at 448.
    const int left = (screen.width - size.width) / 2;
    const int top = (screen.height - size.height) / 2;
    const platform::WindowId main = platform::MainWindow();
    platform::MoveWindow(main, {left, top, left + size.width, top + size.height});
    if (redraw) {
        // Set before the repaint, which reads it to fill the background first.
        MainWindowEraseFlag = 1;
        platform::RepaintWindow(main);
    }
}

bool PickDatabaseFile() {
    if (ChooseDatabaseFileName("Quillmont Test Database.db", true) == 0) {
        return false;
    }
    // Copied only after a choice, so cancelling leaves the earlier path alone.
    DatabasePath = CurrentFileName;
    return true;
}

bool LoadChosenDatabase() {
    // The counts are set before the tables are allocated, and a failed allocation skips the load.
    TableCounts = StartUpTableCounts();
    MainWindowEraseFlag = 1;
    return AllocateTables() == 1 && InitTablesAndLoadDatabase() == 1;
}

void EnableMenusForRecordedData() {
    EnableRecordListsWithEntries();
    if (GetSavedPositionPath(nullptr)) {
        platform::EnableMenuItem(kReadDataItem, true);
    }
}

void SetRecordListItems() {
    // Greys both groups first, so lists whose records have gone do not stay enabled.
    EnableItems(kTestRecordItems, false);
    EnableItems(kSeriesRecordItems, false);
    EnableRecordListsWithEntries();
}
