// The match's highlights: the latest notable events, each behind the time it happened.
#pragma once

#include <string_view>

// Moves the highlight lines up by one and makes the last from the text, cleaned of line ends
// and unprintable characters and stamped with the time of the present ball.
void AddHighlight(std::string_view text);
