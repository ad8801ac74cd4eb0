// Importing a text database: reading the file, checking and mapping it, then applying it.
#include "data/text_import.h"

#include "data/file_opening.h"
#include "data/import_growth.h"
#include "data/state.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_database_reader.h"
#include "data/text_import_mapping.h"

namespace {

// Far more than the largest tables written with a comment on every line.
constexpr std::size_t kMaxDatabaseTextBytes = std::size_t(64) << 20;

} // namespace

int LoadDatabaseTextFile(const std::filesystem::path& path, std::string& text) {
    if (ReadFileForLoading(path, kMaxDatabaseTextBytes, text) != LoadOpening::Opened) {
        ShowDatabaseError("Unable to open data file.");
        return 0;
    }
    return 1;
}

int CheckImportedText(std::string_view text) {
    ImportPass = 1;
    if (ReadDatabaseText(text) == 0) {
        ReleaseImportSlots();
        return 0;
    }
    return 1;
}

int ApplyImportedText(std::string_view text) {
    if (GrowTablesForImport() == 0) {
        ReleaseImportSlots();
        return 0;
    }
    ImportPass = 2;
    const int applied = ReadDatabaseText(text);
    ImportPass = 1;
    ImportMap = ImportMapping{};
    return applied;
}

int ImportDatabaseText(const std::filesystem::path& path) {
    std::string text;
    return LoadDatabaseTextFile(path, text) == 1 && CheckImportedText(text) == 1 &&
                   ApplyImportedText(text) == 1
               ? 1
               : 0;
}
