// The saved position: the database and everything in play (the series, the state of play, the
// toolbar, the league and its grid of series) in one file beside the database.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/current_record.h"
#include "data/league_record.h"
#include "data/series_record.h"

#pragma pack(push, 2)

// The version and size in front of each block of a saved position after its database part.
struct FileHeader {
    std::uint32_t version;
    std::uint32_t size;
};

#pragma pack(pop)

static_assert(sizeof(FileHeader) == 8);

// Writes the position to the database's ".dat" file through a new file renamed over the old
// one; with confirm 1 says so when done. Returns 1 when saved; otherwise shows which block
// failed and leaves the old file as it was.
int SaveCurrentPosition(int confirm);

// Reads the saved position of the database back. The whole file is checked first (every block's
// header and size, the counts and indices of its records, the names of its match logs, its
// length); a file that fails shows its message and changes nothing. Returns 1 when loaded;
// afterwards no Test is current.
int LoadSavedPosition();
