// The commands that work on the database as a whole.
#include "shell/database_commands.h"

#include <filesystem>

#include "data/old_data_conversion.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "shell/start_up.h"

namespace {

constexpr int kReadDataItem = 1001;
// Reset Database is greyed while a series or league holds the database.
constexpr int kResetDatabaseItem = 1904;

} // namespace

void ConvertOldDatabaseCommand() {
    if (platform::IsMenuItemGreyed(kResetDatabaseItem)) {
        platform::ShowMessageBox("An old database can be converted only while no series or "
                                 "league is in play.",
                                 "Quillmont - Message");
        return;
    }
    std::filesystem::path numberFile;
    if (PickOldDataFolder(numberFile) == 1 && ConvertDatFilesToDatabase(numberFile) == 1) {
        // The saved position and the record lists are those of the new database.
        platform::EnableMenuItem(kReadDataItem, false);
        EnableMenusForRecordedData();
    }
}
