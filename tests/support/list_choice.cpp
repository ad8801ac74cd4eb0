// Choosing an entry of a dialog's list by its text.
#include "tests/support/list_choice.h"

#include <gtest/gtest.h>

#include "platform/controls.h"

// Returns an action that, once run with the dialog's window, compares the list's entries in order
// and notes the first exact match as the selection; without one, the test fails.
platform::DialogAction ChooseEntry(int list, std::string entry) {
    return platform::DialogAction::look([list, entry = std::move(entry)](platform::WindowId box) {
        for (int i = 0; i < platform::ListItemCount(box, list); ++i) {
            if (platform::ListItemText(box, list, i) == entry) {
                platform::NoteListSelection(platform::ControlWindow(box, list), i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << entry;
    });
}
