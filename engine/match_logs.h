// Writing texts to the open match logs, the ball-by-ball scorecard and the commentary.
#pragma once

#include <cstdio>
#include <string_view>

#include "engine/state.h"

// Writes the text unchanged to an open log and flushes it at once.
void WriteToOpenLog(std::FILE* log, std::string_view text);

// Writes the text unchanged to the log and flushes it at once; nothing while the log is none.
// Defined here, as most texts of play are offered to them and mostly no log is open.
inline void WriteBallByBallText(std::string_view text) {
    if (BallByBallFile != nullptr) {
        WriteToOpenLog(BallByBallFile, text);
    }
}
inline void WriteCommentaryText(std::string_view text) {
    if (CommentaryFile != nullptr) {
        WriteToOpenLog(CommentaryFile, text);
    }
}

// Whether either log is open: a text made only for the logs need not be made otherwise.
bool AnyMatchLogOpen();

// Closes whichever match log is open; each is none afterwards.
void CloseMatchLogFiles();
