// Converting a database kept in the game's older form of five data files.
#include "data/old_data_conversion.h"

#include <strings.h>

#include "data/database_change.h"
#include "data/database_file.h"
#include "data/database_menus.h"
#include "data/none.h"
#include "data/old_data_files.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/message_box.h"
#include "reports/file_choice.h"
#include "reports/state.h"

namespace {

// Turns a folder of old data files into a database saved under a name the user chooses, leaving
// the old files as they are. PickOldDataFolder gets the path of the number file, and
// ConvertDatFilesToDatabase takes its folder, sizes the tables from the counts and loads the other
// files into them. SaveUnderChosenName then asks for a name until a save succeeds or the user
// gives none. The chosen path travels through the global CurrentFileName.
constexpr const char* kOldFileNames[] = {"NUMBER.DAT", "PLAYER.DAT", "SQUAD.DAT", "GROUND.DAT",
                                         "RECORD.DAT"};

// The folders are compared as places on the disk, so two spellings of one folder match; if that
// comparison fails with an error, the answer is false. The names are compared without regard to
// case.
bool IsOldDataFile(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::equivalent(file.parent_path(), folder, error)) {
        return false;
    }
    for (const char* name : kOldFileNames) {
        if (strcasecmp(file.filename().c_str(), name) == 0) {
            return true;
        }
    }
    return false;
}

// Whether the database, or the position later saved beside it, would take the place of one of
// the old files.
bool WouldReplaceOldFile(const std::filesystem::path& database,
                         const std::filesystem::path& folder) {
    // A database named Player.db is refused too, because its position would be Player.dat, which
    // matches PLAYER.DAT.
    std::filesystem::path position = database;
    position.replace_extension(".dat");
    return IsOldDataFile(database, folder) || IsOldDataFile(position, folder);
}

// The sizes are those of this program's records, and the path is that of the file about to be
// written, so the header is set again for each name tried.
void SetConvertedHeader(const std::filesystem::path& database) {
    DatabaseHeader header{};
    header.version = kFileVersion;
    SetTextField(header.name, "Converted Quillmont Database");
    SetTextField(header.path, database.string());
    header.flagA = 1;
    header.flagB = 0;
    header.playerSize = sizeof(PlayerStructure);
    header.squadSize = sizeof(SquadStructure);
    header.groundSize = sizeof(GroundStructure);
    header.recordsSize = sizeof(RecordsStructure);
    header.countrySize = sizeof(CountryStructure);
    header.reservedConverted = 1;
    DbHeader = header;
}

// Asks for the new database's name until it is saved there; an empty path when the user gave no
// name.
std::filesystem::path SaveUnderChosenName(const std::filesystem::path& folder) {
    while (ChooseDatabaseFileName("Quillmont Database.db", false) != 0) {
        const std::filesystem::path database = CurrentFileName;
        if (WouldReplaceOldFile(database, folder)) {
            platform::ShowMessageBox(database.filename().string() +
                                         " would take the place of one of the old data files, "
                                         "which are kept as they are.  Please choose another "
                                         "name.",
                                     "Quillmont - Warning");
            continue;
        }
        SetConvertedHeader(database);
        // A failed save goes round the loop and asks for a name again.
        if (SaveDatabase(database) == 1) {
            return database;
        }
    }
    return {};
}

} // namespace

// When the user cancels, numberFile is left unchanged.
int PickOldDataFolder(std::filesystem::path& numberFile) {
    if (ChooseNumberFile() == 0) {
        return 0;
    }
    numberFile = CurrentFileName;
    return 1;
}

// Returns 1 once the new database is saved. Each failure or cancelled choice returns 0 before
// change.keep() is reached.
int ConvertDatFilesToDatabase(const std::filesystem::path& numberFile) {
    const std::filesystem::path folder = numberFile.parent_path();
    NumberStructure counts;
    if (!LoadNumberDat(folder, counts)) {
        return 0;
    }
    DatabaseChange change;
    change.workOnNewTables();
    // The file dialogs start beside the old files while they are converted.
    DatabasePath = numberFile;
    OldDataNotes notes;
    // The order matters and the first failure stops the rest: the tables must exist before they
    // are filled, and the squads are checked once players, squads and grounds are all loaded,
    // before the records are read.
    if (ReallocateAndInitTables(counts) == 0 || !LoadPlayerDat(folder, notes) ||
        !LoadSquadDat(folder, notes) || !LoadGroundDat(folder, notes) || !CheckConvertedSquads() ||
        !LoadRecordDat(folder, notes)) {
        return 0;
    }
    // A new database has no league.
    CurrentLeague.kind = 0;
    const std::filesystem::path database = SaveUnderChosenName(folder);
    if (database.empty()) {
        return 0;
    }
    // From here the path is the new database's and no longer the old number file's.
    DatabasePath = database;
    // None, so the state of play points at no Test.
    Current.testIndex = kNone16;
    change.keep();
    SetMenusForReplacedDatabase();
    return 1;
}
