// Modal dialogs built from the resources' templates.
#include "platform/dialogs.h"

#include "platform/backend.h"
#include "platform/dialog_template.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "resources/dialog_templates.h"

namespace platform {

namespace {

// The window is added before its controls, since each control needs the id AddWindow returns as
// its parent. Showing the dialog is left to the callers, after the procedure has had its first
// message.
WindowId BuildDialog(const DialogTemplate& dialog, WindowProcedure procedure, bool modeless) {
    const Size screen = ActiveBackend().screenSize();
    const int width = DialogUnitsToPixelsX(dialog.width);
    const int height = DialogUnitsToPixelsY(dialog.height);
    WindowRecord record;
    record.kind = WindowKind::Dialog;
    record.parent = MainWindow();
    record.text = std::string(dialog.caption);
    // Templates carry no position, so the dialog goes to the middle of the screen: 200 by 160
    // units make 300 by 260 pixels, which on a 1024 by 768 screen start at 362, 254.
    const int left = (screen.width - width) / 2;
    const int top = (screen.height - height) / 2;
    record.rect = {left, top, left + width, top + height};
    record.background = kButtonFaceColour;
    record.procedure = std::move(procedure);
    record.templateName = std::string(dialog.name);
    record.modeless = modeless;
    const WindowId id = AddWindow(std::move(record));
    for (const ControlTemplate& control : dialog.controls) {
        ControlSpec spec;
        spec.kind = control.kind;
        spec.id = control.id;
        spec.text = control.text;
        const int x = DialogUnitsToPixelsX(control.x);
        const int y = DialogUnitsToPixelsY(control.y);
        // Place and size are rounded down separately, so an edge can fall a pixel short: 5 units
        // at 5 end at 7 + 7 = 14, though 10 units make 15.
        spec.rect = {x, y, x + DialogUnitsToPixelsX(control.width),
                     y + DialogUnitsToPixelsY(control.height)};
        spec.alignment = control.alignment;
        spec.isDefault = control.isDefault;
        spec.readOnly = control.readOnly;
        CreateControl(id, spec);
    }
    return id;
}

} // namespace

int RunDialog(std::string_view templateName, WindowProcedure procedure) {
    const DialogTemplate* dialog = resources::FindDialogTemplate(templateName);
    if (dialog == nullptr) {
        return -1;
    }
    const WindowId id = BuildDialog(*dialog, std::move(procedure), false);
    // Held until the function returns, so the first message, the dialog's run and its destruction
    // all fall under it.
    ModalHold hold(id);
    SendWindowMessage(id, {kInitDialogMessage, 0, 0});
    // The procedure may call EndDialog while it handles the first message; the dialog is then
    // never shown and its result goes straight back.
    if (!FindWindow(id)->ended) {
        RepaintWindow(id);
        ShowWindow(id, true);
        ActiveBackend().runModalDialog(id);
    }
    // EndDialog only marks the record, so the result is still there to read, but it must be read
    // before the window is destroyed.
    const int result = FindWindow(id)->result;
    DestroyWindow(id);
    return result;
}

WindowId OpenModelessDialog(std::string_view templateName, WindowProcedure procedure) {
    const DialogTemplate* dialog = resources::FindDialogTemplate(templateName);
    if (dialog == nullptr) {
        return kNoWindow;
    }
    const WindowId id = BuildDialog(*dialog, std::move(procedure), true);
    SendWindowMessage(id, {kInitDialogMessage, 0, 0});
    RepaintWindow(id);
    ShowWindow(id, true);
    return id;
}

void EndDialog(WindowId dialog, int result) {
    WindowRecord* record = MutableWindow(dialog);
    // A second call finds the dialog ended and changes nothing: the first result stands and the
    // back end is told once.
    if (record == nullptr || record->kind != WindowKind::Dialog || record->ended) {
        return;
    }
    record->ended = true;
    record->result = result;
    ActiveBackend().dialogEnded(dialog);
}

bool EndShowingBox(WindowId box, const Message& message, int okButton) {
    // Only the low 16 bits name the button, so 0x00010001 still matches button 1.
    if (message.number == kCommandMessage && int(message.wParam & 0xFFFF) == okButton) {
        EndDialog(box, 1);
        return true;
    }
    if (message.number == kCloseMessage) {
        EndDialog(box, 0);
        return true;
    }
    return false;
}

} // namespace platform
