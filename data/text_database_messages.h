// The boxes that say why a text database cannot be read or written.
#pragma once

// Shows the formatted text in a box titled "Database Error".
void ShowDatabaseError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same, with the number of the line at fault added below the text.
void ShowDatabaseLineError(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A record that cannot overwrite its slot, in a box titled "Overwrite Database Error", with the
// number of the line at fault added below the text.
void ShowOverwriteLineError(int line, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
