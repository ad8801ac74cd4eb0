// The Import Database box and the import it runs.
#include "data/import_database_box.h"

#include <string>

#include "data/database_change.h"
#include "data/database_file.h"
#include "data/database_menus.h"
#include "data/editor_modes.h"
#include "data/folders.h"
#include "data/state.h"
#include "data/text_database_modes.h"
#include "data/text_database_writer.h"
#include "data/text_import.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "reports/file_choice.h"

namespace {

// Runs an import from the choice of file and mode to the saved database. The mode radios write to
// the shared ImportMode, which the import reads later and which lasts from one opening of the box
// to the next. On OK the text is loaded, checked against working copies, confirmed by the user,
// applied and saved, and the change is kept only after the save. The offers to write the position
// and to export come after that and cannot undo the import.
constexpr int kOkButton = 150;
constexpr int kFileName = 201;
constexpr int kBrowse = 202;
constexpr int kFirstMode = 203; // ADD; the mode of each radio is its id less this one
constexpr int kLastMode = 206;  // REPLACE

constexpr const char* kImportTitle = "Database Import";
constexpr int kWriteDataItem = 1002;

bool AnswersYes(const std::string& question) {
    return platform::ShowMessageBox(question, kImportTitle, platform::MessageButtons::YesNo,
                                    platform::MessageIcon::None) == platform::MessageResult::Yes;
}

// While a league exists the database cannot be replaced; a play-by-mail league's squads may only
// be overwritten, so that every squad keeps its players.
void InitImportDatabaseBox(platform::WindowId box) {
    if (CurrentLeague.kind != 0) {
        platform::EnableControl(box, kFirstMode + kImportReplace, false);
        // The mode may be left over from an earlier import, and a disabled radio must not end up
        // as the checked one.
        if (ImportMode == kImportReplace) {
            ImportMode = kImportAdd;
        }
    }
    if (CurrentLeague.kind == kPlayByMailLeague) {
        platform::EnableControl(box, kFirstMode + kImportAdd, false);
        platform::EnableControl(box, kFirstMode + kImportMerge, false);
        // This comes after the league check above so that it overrides the ADD which that may have
        // set.
        ImportMode = kImportOverwrite;
    }
    // Mode and radio id differ by a fixed 203, so the mode picks its button directly.
    platform::CheckRadioButton(box, kFirstMode, kLastMode, kFirstMode + ImportMode);
    platform::FocusControl(box, kOkButton);
}

void ChooseMode(platform::WindowId box, int id) {
    // Commands from a disabled or already checked radio change nothing, so the shared mode stays
    // among those the league allows.
    if (platform::IsControlEnabled(box, id) && !platform::IsControlChecked(box, id)) {
        platform::CheckRadioButton(box, kFirstMode, kLastMode, id);
        ImportMode = std::uint16_t(id - kFirstMode);
    }
}

// A position in play is offered to be saved with the new database, as Write Data saves it.
void OfferToWritePosition() {
    if (platform::MenuItemStateOf(kWriteDataItem) == platform::MenuItemState::Enabled &&
        AnswersYes("Do you want to write out your current position?")) {
        // Sends the main window the same command as the menu item, so its own handler does the
        // writing.
        platform::SendWindowMessage(platform::MainWindow(),
                                    {platform::kCommandMessage, kWriteDataItem, 0});
    }
}

// The imported database, every record of it, written to a new file beside the imported one: the
// user's own file is never written over.
void OfferToExportImportedDatabase(const std::filesystem::path& file) {
    // The name is chosen before asking because the question shows it. When no name is free the
    // offer is dropped without a word.
    const std::filesystem::path exported = UnusedNameBeside(file);
    if (exported.empty() ||
        !AnswersYes("Do you want to Export the new database?\nIt will be written to the new file " +
                    exported.filename().string() + " beside the file you just imported.")) {
        return;
    }
    // The marks must be set before the writer runs.
    MarkEverythingForExport();
    WriteDatabaseText(exported);
}

} // namespace

int ImportDatabase(const std::filesystem::path& file) {
    std::string text;
    if (LoadDatabaseTextFile(file, text) == 0) {
        return 0;
    }
    DatabaseChange change;
    // The order matters: the copies must exist before the text is checked, and the user is asked
    // only about a text that passed. Any return before keep leaves the change unkept.
    if (!change.workOnCopies() || CheckImportedText(text) == 0 ||
        !AnswersYes("Database import file is valid.\nPlease confim you want to import the "
                    "database.\nThis step can not be undone!")) {
        return 0;
    }
    if (ApplyImportedText(text) == 0) {
        platform::ShowMessageBox("Unable to allocate memory for database import.  The database "
                                 "has been left as it was.",
                                 kImportTitle, platform::MessageButtons::Ok,
                                 platform::MessageIcon::Error);
        return 0;
    }
    // Saving comes before keep, so a failed save does not leave the tables holding an import that
    // the file lacks.
    if (SaveDatabase(DatabasePath) == 0) {
        return 0;
    }
    change.keep();
    if (ImportMode == kImportReplace) {
        SetMenusForReplacedDatabase();
    }
    OfferToWritePosition();
    // Only these two modes combine the file with what was there, so only then is the result
    // offered as a new text.
    if (ImportMode == kImportAdd || ImportMode == kImportMerge) {
        OfferToExportImportedDatabase(file);
    }
    platform::ShowMessageBox("Successfully imported database", kImportTitle);
    return 1;
}

void RunImportDatabaseBox() {
    RunEditorBox(
        "ImportDatabaseBox", InitImportDatabaseBox,
        [](platform::WindowId box) {
            // Just a completed import reports a change; a refused file, a No or a failed save
            // reports a cancelled edit.
            return ImportDatabase(platform::ControlText(box, kFileName)) == 1 ? kEditChanged
                                                                              : kEditCancelled;
        },
        [](platform::WindowId box, const platform::Message& message) {
            if (message.number != platform::kCommandMessage) {
                return;
            }
            const int id = platform::CommandIdOf(message);
            if (id == kBrowse) {
                BrowseIntoEdit(box, kFileName, "Data.txt", true);
            } else if (id >= kFirstMode && id <= kLastMode) {
                ChooseMode(box, id);
            }
        });
}
