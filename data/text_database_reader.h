// Reading a text database with the current import pass.
#pragma once

#include <string_view>

// Reads the text of a database file line by line. In pass 1 every line is checked and each
// record mapped to its table slot by ImportMode; in pass 2 each record is copied into its slot.
// Lines may end with LF or CR LF. 1 when the whole text passed; 0 after a message at the first
// fault.
int ReadDatabaseText(std::string_view text);
