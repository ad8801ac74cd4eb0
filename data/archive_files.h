// The archived series (".ser": one series record) and the archived league (".lea": the league
// record, then its N x N grid cells home slot by home slot); neither file has a header.
#pragma once

#include <filesystem>

// Each save writes a new file beside the old one and renames it over, says so when done and
// returns 1; a failure shows its message and leaves the old file as it was.
int SaveArchivedSeries(const std::filesystem::path& path);
int SaveArchivedLeague(const std::filesystem::path& path);

// Each load checks the whole file first (its exact size, the counts and indices of its records)
// and puts it in place of the current series, or of the league and its grid, only when all of
// it is good; otherwise it shows its message, changes nothing and returns 0.
int LoadArchivedSeries(const std::filesystem::path& path);
int LoadArchivedLeague(const std::filesystem::path& path);
