// The Import Database box: a text database read into the tables in one of four modes, worked out
// on copies of the tables and put in place only once it is whole and saved.
#pragma once

#include <filesystem>

// Menu command: the box over the main window; it closes once a file has been imported.
void RunImportDatabaseBox();

// Imports the text database file by ImportMode after the user confirms and saves the database;
// then offers to save the position in play (while Write Data is offered) and, after an ADD or
// MERGE import, to export the result to a new file. 1 when imported; 0 after a message, or when the
// user answered No, with the tables and the database file as they were.
int ImportDatabase(const std::filesystem::path& file);
