// The file choices of the game: Open and Save As dialogs that start beside the database.
#include "reports/file_choice.h"

#include <string>

#include "data/folders.h"
#include "data/state.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "reports/file_choice_filter.h"
#include "reports/state.h"

namespace {

const platform::FileFilter kAllFiles{"All Files (*.*)", "*.*"};

// The database's folder, or the current one while no database is open.
std::filesystem::path StartFolder() {
    return DatabasePath.empty() ? std::filesystem::current_path() : DatabaseFolder();
}

std::uint16_t Choose(const platform::FileDialogRequest& request) {
    const platform::FileDialogResult result = platform::ChooseFile(request);
    if (result.filterIndex == 0 || result.path.empty()) {
        CurrentFileName.clear();
        return 0;
    }
    CurrentFileName = result.path;
    return std::uint16_t(result.filterIndex);
}

} // namespace

std::uint16_t ChooseFileName(std::string_view defaultName, bool open) {
    const FileChoiceFilter type = FilterOfDefaultName(defaultName);
    platform::FileDialogRequest request{
        open, StartFolder(), std::string(defaultName), {}, type.extension};
    if (!type.extension.empty()) {
        request.filters.push_back({type.description, type.pattern});
    }
    request.filters.push_back(kAllFiles);
    return Choose(request);
}

std::uint16_t ChooseSeriesFileName(std::string_view defaultName, bool open) {
    return ChooseFileName(defaultName, open);
}

std::uint16_t ChooseLeagueFileName(std::string_view defaultName, bool open) {
    return ChooseFileName(defaultName, open);
}

std::uint16_t ChooseDatabaseFileName(std::string_view defaultName, bool open) {
    return ChooseFileName(defaultName, open);
}

void BrowseIntoEdit(platform::WindowId box, int edit, std::string_view defaultName, bool open) {
    if (ChooseFileName(defaultName, open) != 0) {
        platform::SetControlText(box, edit, CurrentFileName.string());
    }
}

std::uint16_t ChooseNumberFile() {
    // The file proposed is named as it is in the folder, whatever its case.
    const std::filesystem::path folder = std::filesystem::current_path();
    return Choose({true,
                   folder,
                   FileInFolder(folder, "NUMBER.DAT").filename().string(),
                   {{"Quillmont Database", "NUMBER.DAT"}},
                   ""});
}
