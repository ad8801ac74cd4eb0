// The help window: the program's own help pages, one at a time, with links between them.
#pragma once

#include <string_view>

namespace platform {

// Shows the named page of the program's help in the help window, opening the window when it is
// closed; the page stays there while the game goes on.
void ShowHelpPage(std::string_view page);

} // namespace platform
