// Escaping text from records for HTML pages.
#pragma once

#include <string>
#include <string_view>

// The text with & < > and " written as entities.
std::string EscapeHtml(std::string_view text);
