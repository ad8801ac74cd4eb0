// Importing a text database: reading the file, checking and mapping it, then applying it.
#include "data/text_import.h"

#include <fstream>
#include <iterator>

#include "data/import_growth.h"
#include "data/state.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_database_reader.h"
#include "data/text_import_mapping.h"

int LoadDatabaseTextFile(const std::filesystem::path& path, std::string& text) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (file && !std::filesystem::is_directory(path, error)) {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file.is_open() || std::filesystem::is_directory(path, error) || file.bad()) {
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
