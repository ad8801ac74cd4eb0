// The Export Database box: the whole database, every squad or the squads chosen, written as a
// text database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Menu command: the box over the main window; it closes once the file has been written.
void RunExportDatabaseBox();

// What an export writes.
enum class ExportChoice { Everything, ActiveData, SelectedSquads };

// Writes the database, or the squads (every named one, or those of the indices given) with their
// players and grounds, to the file. 1 when written, after saying so; 0 after a message.
int ExportDatabase(const std::filesystem::path& file, ExportChoice choice,
                   const std::vector<std::uint16_t>& selectedSquads);
