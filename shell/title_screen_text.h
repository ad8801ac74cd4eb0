// What the title screen tells the user to do next.
#pragma once

#include <string>
#include <vector>

// One or two prompt lines, from the series, the league and the options.
std::vector<std::string> TitleScreenPrompt();
