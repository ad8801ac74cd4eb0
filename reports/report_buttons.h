// The Print, File, Mail and HTML buttons a report's box holds beside its OK button.
#pragma once

#include <functional>
#include <string_view>

#include "platform/types.h"

inline constexpr int kReportOkButton = 150;
inline constexpr int kReportPrintButton = 152;
inline constexpr int kReportFileButton = 153;
inline constexpr int kReportMailButton = 154;
inline constexpr int kReportHtmlButton = 155;

// The report of a box as its File and HTML buttons save it, its Print button prints it and its
// Mail button mails it.
struct ReportButtons {
    std::string_view textName;
    std::string_view htmlName;
    std::function<void()> writeText;
    std::function<void()> writeHtml;
    std::function<void()> print;
    std::function<void()> mail;
};

// Carries out the button with that id when it is one of the four, File and HTML through the
// Save As dialog, and gives OK the focus back. False for any other id.
bool RunReportButton(platform::WindowId box, int id, const ReportButtons& report);
