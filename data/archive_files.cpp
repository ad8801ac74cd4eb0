// The archived series and the archived league.
#include "data/archive_files.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/atomic_file.h"
#include "data/file_opening.h"
#include "data/loaded_records.h"
#include "data/state.h"
#include "data/tables.h"
#include "platform/message_box.h"

namespace {

// Moves the current series and league between memory and disk as raw record bytes, telling the
// user of each failure and returning 1 or 0. A save goes through an AtomicFile in a fixed order of
// create, write and commit, so a return before the commit leaves the target as it was. A load
// reads the file into a string, copies it into records of its own, has them checked, and only then
// assigns the globals CurrentSeries, or CurrentLeague and its grid.
constexpr std::size_t kLargestLeagueFile =
    sizeof(LeagueStructure) + sizeof(SeriesStructure) * kLeagueGridSeries;

void ShowError(const char* text, const char* title) {
    platform::ShowMessageBox(text, title, platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

void ShowArchived(const char* text) {
    platform::ShowMessageBox(text, "Quillmont - Message");
}

// The caller must have checked that squads is in range and that LeagueSeriesGrid is not null. Only
// the cells in use are written, one at a time because LeagueGridIndex decides where each lies in
// memory: 3 squads give 9 cells, in the order 0-0, 0-1, 0-2, 1-0 and so on.
bool WriteGridCells(AtomicFile& file, int squads) {
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            if (!file.write(&LeagueSeriesGrid[LeagueGridIndex(home, away)],
                            sizeof(SeriesStructure))) {
                return false;
            }
        }
    }
    return true;
}

constexpr const char* kUnreadableSeries = "Unable to read Series Data.";
constexpr const char* kUnreadableLeague = "Unable to read League Data.";
constexpr const char* kUnreadableLeagueSeries = "Unable to read League Series Data.";

// Reads and checks a series file; the message of what is wrong with it, or null when it is good.
const char* ReadSeriesFile(const std::filesystem::path& path, SeriesStructure& series) {
    std::string bytes;
    if (ReadFileForLoading(path, sizeof series, bytes) != LoadOpening::Opened) {
        return "No Series Data found.";
    }
    // The exact size has to be known before the copy, which takes sizeof series bytes whatever the
    // string holds.
    if (bytes.size() != sizeof series) {
        return kUnreadableSeries;
    }
    std::memcpy(static_cast<void*>(&series), bytes.data(), sizeof series);
    return PrepareLoadedSeries(series) ? nullptr : kUnreadableSeries;
}

// Reads and checks a league file: its league and exactly its squads x squads grid cells.
const char* ReadLeagueFile(const std::filesystem::path& path, LeagueStructure& league,
                           std::vector<SeriesStructure>& grid) {
    std::string bytes;
    if (ReadFileForLoading(path, kLargestLeagueFile, bytes) != LoadOpening::Opened) {
        return "No League Data found.";
    }
    // Only a lower bound can be tested here, as the size of the grid that follows depends on the
    // squad count inside the league record.
    if (bytes.size() < sizeof league) {
        return kUnreadableLeague;
    }
    std::memcpy(static_cast<void*>(&league), bytes.data(), sizeof league);
    // This has to pass before squadCount is used: a negative count would turn into a huge number
    // in the cast to size_t below.
    if (!PrepareLoadedLeague(league)) {
        return kUnreadableLeague;
    }
    const int squads = league.squadCount;
    const std::size_t cells = std::size_t(squads) * std::size_t(squads);
    // The size test comes first, so ReadLoadedGrid is handed exactly the cells it is to read: 4
    // squads need 16 series records after the league, no more and no fewer. A league with squads
    // is also refused when there is no grid in memory to receive its cells.
    if (bytes.size() != sizeof league + cells * sizeof(SeriesStructure) ||
        (cells > 0 && LeagueSeriesGrid == nullptr) ||
        !ReadLoadedGrid(bytes.data() + sizeof league, sizeof(SeriesStructure), squads, kFileVersion,
                        grid)) {
        return kUnreadableLeagueSeries;
    }
    return nullptr;
}

} // namespace

int SaveArchivedSeries(const std::filesystem::path& path) {
    AtomicFile file(path);
    if (!file.create()) {
        ShowError("Unable to create Series Data file.", "Saving Error");
        return 0;
    }
    // The commit is tried only after a full write; on either failure the AtomicFile's destructor
    // clears up the new file.
    if (!file.write(&CurrentSeries, sizeof CurrentSeries) || !file.commit()) {
        ShowError("Unable to write Series Data.", "Writing Error");
        return 0;
    }
    ShowArchived("Current Series successfully Archived.");
    return 1;
}

int LoadArchivedSeries(const std::filesystem::path& path) {
    const auto series = std::make_unique<SeriesStructure>();
    if (const char* failure = ReadSeriesFile(path, *series)) {
        ShowError(failure, "Loading Error");
        return 0;
    }
    CurrentSeries = *series;
    return 1;
}

int SaveArchivedLeague(const std::filesystem::path& path) {
    AtomicFile file(path);
    if (!file.create()) {
        ShowError("Unable to create League Data file.", "Saving Error");
        return 0;
    }
    const int squads = CurrentLeague.squadCount;
    if (!file.write(&CurrentLeague, sizeof CurrentLeague)) {
        ShowError("Unable to write League Data.", "Writing Error");
        return 0;
    }
    // The league record is already written by now, but only to the new file, so refusing a bad
    // count here still leaves the old archive alone. With 0 squads no cell is written and the file
    // is the league record by itself.
    if (squads < 0 || squads > kMaxLeagueSquads || (squads > 0 && LeagueSeriesGrid == nullptr) ||
        !WriteGridCells(file, squads) || !file.commit()) {
        ShowError("Unable to write League Series Data.", "Writing Error");
        return 0;
    }
    ShowArchived("Current League successfully Archived.");
    return 1;
}

int LoadArchivedLeague(const std::filesystem::path& path) {
    const auto league = std::make_unique<LeagueStructure>();
    std::vector<SeriesStructure> grid;
    if (const char* failure = ReadLeagueFile(path, *league, grid)) {
        ShowError(failure, "Loading Error");
        return 0;
    }
    // The league goes in first because the next line takes the squad count from it, the same count
    // the grid was read with.
    CurrentLeague = *league;
    PutLoadedGrid(grid, CurrentLeague.squadCount);
    return 1;
}
