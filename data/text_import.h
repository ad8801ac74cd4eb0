// Importing a text database: reading the file, checking and mapping it, then applying it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Reads a text database file whole; 0 after a message when it cannot be read.
int LoadDatabaseTextFile(const std::filesystem::path& path, std::string& text);

// The first pass by ImportMode: checks every line and chooses the slot of every record. 0 after
// a message, with the tables as they were. When the import then goes no further,
// ReleaseImportSlots (data/text_import_mapping.h) frees the slots this pass took.
int CheckImportedText(std::string_view text);

// After CheckImportedText passed on the same text: grows the tables, copies the records into
// their slots and sets the counts. 0 after a message when the tables cannot be grown, with the
// tables as they were.
int ApplyImportedText(std::string_view text);

// Imports a text database file by ImportMode without asking anything; 1 when imported.
int ImportDatabaseText(const std::filesystem::path& path);
