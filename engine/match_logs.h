// Writing texts to the open match logs, the ball-by-ball scorecard and the commentary.
#pragma once

#include <string_view>

// Writes the text unchanged to the log and flushes it at once; nothing while the log is none.
void WriteBallByBallText(std::string_view text);
void WriteCommentaryText(std::string_view text);

// Whether either log is open: a text made only for the logs need not be made otherwise.
bool AnyMatchLogOpen();

// Closes whichever match log is open; each is none afterwards.
void CloseMatchLogFiles();
