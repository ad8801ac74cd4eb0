// The process-wide state of the report writers: the output stream, the line being composed and
// the last chosen file.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/types.h"

// The stream every text and HTML writer writes to; null while none.
extern std::FILE* OutputFile;

// The file last chosen in a file dialog, or named to be opened; empty after a cancel.
extern std::filesystem::path CurrentFileName;

// The line being composed: the text before its first zero.
inline constexpr int kLineBufferSize = 256;
extern char LineBuffer[kLineBufferSize];

// The width the line buffer was last cleared to (78 for the reports).
extern int LineWidth;

// True between the start and the end of an HTML preformatted block, whose lines are escaped.
extern bool EscapeFlushedLines;

// The open Send Email dialog, whose status line shows how the sending goes; none while closed.
extern platform::WindowId MailDialogWindow;
// The file holding the text of the report being mailed; empty when none was written.
extern std::filesystem::path MailReportFile;
// The mail server's port; 0 for the system's port of the mail service, 25 when it lists none.
extern std::uint16_t MailServerPort;
// How long the mail client waits for the server to take a connection or data or to answer.
inline constexpr std::chrono::milliseconds kDefaultMailTimeout{30000};
extern std::chrono::milliseconds MailTimeout;

// Closes an output file the writers opened and puts the rest back as at start-up, the print
// state too.
void ResetReportsState();
