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
#include "platform/windows.h"

// Gives the database editors a common flow. The outer box picks a record and calls an editor; the
// result of an editor's box decides whether the record is added, updated or removed; the outer box
// then saves once, after it closes, if some edit reported a change. The kEdit results carry the
// outcome from one step to the next.
void ShowEditorWarning(std::string_view text) {
    platform::ShowMessageBox(text, "Quillmont - Warning");
}

void ShowEditorNotice(std::string_view text) {
    platform::ShowMessageBox(text, "Quillmont - Message");
}

void SaveEditedDatabase() {
    // Set whatever the save below returns, because the tables in memory have already changed.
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
            // Stays cancelled when the picker returns no record, so backing out of the picker
            // counts as no change.
            int result = kEditCancelled;
            if (id == 200) {
                result = edit(EditMode::Add, kNone16);
            } else if (id == 201 || id == 202) {
                const std::uint16_t record = pick(id == 201 ? 0 : kNeverInTestFilter);
                if (!IsNone16(record)) {
                    result = edit(id == 201 ? EditMode::Edit : EditMode::Delete, record);
                }
            } else {
                // Commands from other controls leave the focus where it is.
                return;
            }
            // Once true this stays true: a change followed by a cancelled edit still leads to the
            // save.
            changed = changed || result == kEditChanged;
            platform::FocusControl(box, kOkButton);
        });
    if (changed) {
        SaveEditedDatabase();
    }
}

int RunEditorBox(std::string_view templateName, const std::function<void(platform::WindowId)>& fill,
                 const std::function<int(platform::WindowId)>& ok,
                 const std::function<void(platform::WindowId, const platform::Message&)>& other) {
    constexpr int kOkButton = 150;
    constexpr int kCancelButton = 151;
    const int result = platform::RunDialog(templateName, [&](platform::WindowId box,
                                                             const platform::Message& message) {
        const bool command = message.number == platform::kCommandMessage;
        const int id = command ? platform::CommandIdOf(message) : 0;
        if (message.number == platform::kInitDialogMessage) {
            CentreDialog(box);
            fill(box);
        } else if (message.number == platform::kCloseMessage || (command && id == kCancelButton)) {
            platform::EndDialog(box, kEditCancelled);
        } else if (command && id == kOkButton) {
            // A refused entry and kEditCancelled are the same value, 0, so only a nonzero result
            // closes the box.
            if (const int accepted = ok(box); accepted != kEditCancelled) {
                platform::EndDialog(box, accepted);
            }
        } else {
            other(box, message);
        }
    });
    // A negative result from RunDialog is turned into a cancel, so it cannot pass for a change.
    return result < 0 ? kEditCancelled : result;
}

int StoreEdit(EditMode mode, int result, const std::function<bool()>& add,
              const std::function<void()>& update, const std::function<void()>& remove) {
    // Cancelled and unchanged results pass through without running a callback.
    if (result != kEditChanged) {
        return result;
    }
    switch (mode) {
    case EditMode::Add:
        // Adding is the one step that can report failure; update and remove return nothing, so
        // they count as a change.
        return add() ? kEditChanged : kEditCancelled;
    case EditMode::Edit:
        update();
        break;
    case EditMode::Delete:
        remove();
        break;
    }
    return kEditChanged;
}

void ShowForDeleting(platform::WindowId box) {
    constexpr int kOkButton = 150;
    constexpr int kCancelButton = 151;
    // The button keeps its id 150, so pressing Delete still runs the ok function of the editor's
    // box.
    platform::SetControlText(box, kOkButton, "Delete");
    for (const platform::WindowId control : platform::ChildWindows(box)) {
        const platform::WindowRecord* record = platform::FindWindow(control);
        if (record->controlId != kOkButton && record->controlId != kCancelButton &&
            record->control != platform::ControlKind::StaticText &&
            record->control != platform::ControlKind::GroupBox) {
            platform::EnableWindow(control, false);
        }
    }
}

// Works out a new value without limiting it to the bar's range: from 3, a page step of 10 to the
// left gives -7. The released thumb's position replaces the value instead of being added to it.
std::optional<int> ScrolledValue(const platform::Message& message, int value, int line, int page) {
    switch (platform::ScrollRequestOf(message)) {
    case platform::kScrollLineLeft:
        return value - line;
    case platform::kScrollLineRight:
        return value + line;
    case platform::kScrollPageLeft:
        return value - page;
    case platform::kScrollPageRight:
        return value + page;
    case platform::kScrollThumbReleased:
        return platform::ScrollPositionOf(message);
    default:
        return std::nullopt;
    }
}
