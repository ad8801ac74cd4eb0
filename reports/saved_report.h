// Saving a report from its dialog's File or HTML button through the Save As dialog.
#pragma once

#include <functional>
#include <string_view>

// Asks for a file with the default name proposed and writes the report into it as text, or as
// an HTML page around what the writer puts in. A cancelled dialog does nothing; a file that could
// not be written is named in an error box. True when the file was written.
bool SaveReportAsText(std::string_view defaultName, const std::function<void()>& writeReport);
bool SaveReportAsHtml(std::string_view defaultName, const std::function<void()>& writeReport);
