// Choosing an entry of a dialog's list by its text, as a click on it does.
#pragma once

#include <string>

#include "platform/headless/headless_backend.h"

// An action that chooses the entry of the list with the text given; a failure when none has it.
platform::DialogAction ChooseEntry(int list, std::string entry);
