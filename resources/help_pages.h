// The pages of the program's help: HTML of its own, compiled into the program.
#pragma once

#include <string_view>
#include <vector>

namespace resources {

// The list of every page, which F1 opens.
inline constexpr std::string_view kHelpContentsPage = "contents.html";
// How to use the help window.
inline constexpr std::string_view kHelpOnHelpPage = "help_window.html";

// The page of that name; empty when there is none.
std::string_view HelpPage(std::string_view name);

// The names of every page.
std::vector<std::string_view> HelpPageNames();

} // namespace resources
