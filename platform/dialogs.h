// Modal dialogs built from the resources' templates and driven by a dialog procedure.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform {

// Builds the named dialog over the main window, gives its procedure kInitDialogMessage and a
// paint, and handles its messages until the procedure ends it. Meanwhile messages for other
// windows wait. The result is the value given to EndDialog; -1 when there is no such template.
int RunDialog(std::string_view templateName, WindowProcedure procedure);

// Builds the named dialog over the main window, gives its procedure kInitDialogMessage and a
// paint, shows it and returns at once: the caller goes on working and passes events now and then
// (platform/printing.h). While it is shown, the other windows take no input. It stays until
// DestroyWindow; kNoWindow when there is no such template.
WindowId OpenModelessDialog(std::string_view templateName, WindowProcedure procedure);

// Ends the dialog with its result; the dialog closes once its procedure has returned.
void EndDialog(WindowId dialog, int result);

// The ending of a box that only shows something: its OK button ends it with 1, a close from its
// title bar with 0. True when the message was one of those two.
bool EndShowingBox(WindowId box, const Message& message, int okButton);

} // namespace platform
