// Commentary texts behind the time of day of the delivery in play.
#pragma once

#include <string_view>

// Writes "hh:mm  " with the time of the present ball (seven blanks while the clock is 0), then
// the text, to the commentary log; nothing while the log is none.
void WriteTimedCommentary(std::string_view text);
