// Commentary texts behind the time of day of the delivery in play.
#pragma once

#include <string_view>

#include "engine/state.h"

// WriteTimedCommentary's work while the commentary log is open.
void WriteTimedCommentaryToLog(std::string_view text);

// Writes "hh:mm  " with the time of the present ball (seven blanks while the clock is 0), then
// the text, to the commentary log; nothing while the log is none. Defined here, as most texts of
// play are offered to it and mostly no log is open.
inline void WriteTimedCommentary(std::string_view text) {
    if (CommentaryFile != nullptr) {
        WriteTimedCommentaryToLog(text);
    }
}
