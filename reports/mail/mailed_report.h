// Mailing a report: its text written to a temporary file of its own, sent from the Send Email
// dialog and removed.
#pragma once

#include <functional>
#include <string_view>

// Writes the report through the text writers into a new temporary file, sets the mail's subject,
// lets the user send or cancel in the Send Email dialog and removes the file. A file that cannot
// be written leaves the mail without the report.
void MailReportText(std::string_view subject, const std::function<void()>& writeReport);
