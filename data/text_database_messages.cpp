// The boxes that say why a text database cannot be read or written.
#include "data/text_database_messages.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/message_box.h"

namespace {

// Turns printf-style arguments into one string and shows it in a titled message box. The three
// public functions differ only in the title and in whether WithLine adds the line number before
// Show is called.
std::string FormatText(const char* format, std::va_list arguments) {
    std::va_list copy;
    // Measuring uses up an argument list, so it runs on a copy and the original stays usable for
    // the real formatting.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A failed measurement gives a negative length, treated as empty text.
    std::string text(std::size_t(length > 0 ? length : 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void Show(const char* title, const std::string& text) {
    platform::ShowMessageBox(text, title);
}

std::string WithLine(std::string text, int line) {
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    return text + "At line " + std::to_string(line) + ".";
}

} // namespace

void ShowDatabaseError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Show("Database Error", FormatText(format, arguments));
    va_end(arguments);
}

void ShowDatabaseLineError(int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Show("Database Error", WithLine(FormatText(format, arguments), line));
    va_end(arguments);
}

void ShowOverwriteLineError(int line, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Show("Overwrite Database Error", WithLine(FormatText(format, arguments), line));
    va_end(arguments);
}
