// The lines of a mail's text as SMTP carries them.
#pragma once

#include <string>
#include <string_view>

// Appends the text line by line, each line ended by CR LF whether it ended with CR LF, LF or CR
// or not at all, and a line that begins with a period with one more in front, so that no line
// can end the mail early. Nothing is appended for an empty text.
void AppendMailLines(std::string& message, std::string_view text);
