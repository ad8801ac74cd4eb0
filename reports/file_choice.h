// The file choices of the game: Open and Save As dialogs that start beside the database and leave
// the chosen path in CurrentFileName.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/types.h"

// Shows the Open (open true) or Save As dialog with the default name proposed and the file type
// its name shows. Returns the filter in use (1 the type's own, 2 all files) with the path in
// CurrentFileName, or 0 with CurrentFileName empty when the user cancels.
std::uint16_t ChooseFileName(std::string_view defaultName, bool open);
std::uint16_t ChooseSeriesFileName(std::string_view defaultName, bool open);
std::uint16_t ChooseLeagueFileName(std::string_view defaultName, bool open);
std::uint16_t ChooseDatabaseFileName(std::string_view defaultName, bool open);

// A box's Browse button: ChooseFileName, then the path chosen, if any, into the box's edit of the
// id given.
void BrowseIntoEdit(platform::WindowId box, int edit, std::string_view defaultName, bool open);

// The Open dialog for an old-format "NUMBER.DAT", starting in the current folder.
std::uint16_t ChooseNumberFile();
