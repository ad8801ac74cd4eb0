// What the database editors share: their messages and the save after a change.
#include "data/editor_modes.h"

#include "data/database_file.h"
#include "data/none.h"
#include "data/record_picker.h"
#include "data/state.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

void ShowEditorWarning(std::string_view text) {
    platform::ShowMessageBox(text, "Quillmont - Warning");
}

void ShowEditorNotice(std::string_view text) {
    platform::ShowMessageBox(text, "Quillmont - Message");
}

void SaveEditedDatabase() {
    Current.useSeriesCopies = 1;
    SaveDatabase(DatabasePath);
}

void RunDatabaseBox(std::string_view templateName, std::uint16_t (*pick)(std::uint16_t argument),
                    int (*edit)(EditMode mode, std::uint16_t record)) {
    constexpr int kOkButton = 150;
    bool changed = false;
    platform::RunDialog(
        templateName, [&](platform::WindowId box, const platform::Message& message) {
            if (platform::EndShowingBox(box, message, kOkButton)) {
                return;
            }
            if (message.number == platform::kInitDialogMessage) {
                CentreDialog(box);
                platform::FocusControl(box, kOkButton);
                return;
            }
            if (message.number != platform::kCommandMessage) {
                return;
            }
            const int id = platform::CommandIdOf(message);
            int result = kEditCancelled;
            if (id == 200) {
                result = edit(EditMode::Add, kNone16);
            } else if (id == 201 || id == 202) {
                const std::uint16_t record = pick(id == 201 ? 0 : kNeverInTestFilter);
                if (!IsNone16(record)) {
                    result = edit(id == 201 ? EditMode::Edit : EditMode::Delete, record);
                }
            } else {
                return;
            }
            changed = changed || result == kEditChanged;
            platform::FocusControl(box, kOkButton);
        });
    if (changed) {
        SaveEditedDatabase();
    }
}
