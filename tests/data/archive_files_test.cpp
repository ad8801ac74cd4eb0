// The archived series and league: exact round trips, files of the wrong size or with bad records
// refused with nothing changed, and failed saves that keep the old file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/archive_files.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Saves the current series and league to a temporary folder, loads them back and compares raw
// bytes. A series file is the record as it lies in memory; a league file is the league record
// followed by one series record for each home and away pair of its squads. Loading has to check
// size and contents before it touches the globals, so the damaged files are made by altering a
// good one and the globals are compared before and after. These sizes are the file format: a
// change in either record's layout shows up here.
constexpr std::size_t kSeriesSize = 86624;
constexpr std::size_t kLeagueSize = 2232;
constexpr int kSquads = 3;

// Copies the record's memory as it stands, padding included, so it suits only plain records
// without pointers or owned storage.
template <class T> std::string BytesOf(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// Walks the pairs home squad by home squad, the order in which the file stores them. The grid
// index is asked for each time because a small league's cells do not lie side by side in the grid.
std::string GridBytes(int squads) {
    std::string bytes;
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            bytes += BytesOf(LeagueSeriesGrid[LeagueGridIndex(home, away)]);
        }
    }
    return bytes;
}

class Archives : public ::testing::Test {
  protected:
    // The values have to pass the checks made on loading: 18 players with indexes 0 to 17 fit the
    // table of 20, and the Test counts run from 1 to 6. The differing counts also make a cell that
    // lands in the wrong place show up.
    void SetUp() override {
        ASSERT_EQ(ReallocateAndInitTables(NumberStructure{20, 4, 4, 2, 3, 0, 0}), 1);
        CurrentSeries.testCount = 3;
        CurrentSeries.squadCopy[0].playerCount = 18;
        for (int slot = 0; slot < 18; ++slot) {
            CurrentSeries.squadCopy[0].players[slot] = std::int16_t(slot);
        }
        SetTextField(CurrentSeries.squadCopy[1].name, "Varnholt");
        SetTextField(CurrentSeries.tests[2].status, "Varnholt won by 4 wkts.");
        SetTextField(CurrentSeries.ballByBallNames[1], "BBB-0004.TXT");
        CurrentLeague.kind = 2;
        CurrentLeague.squadCount = kSquads;
        SetTextField(CurrentLeague.name, "Northern League");
        for (int cell = 0; cell < kLeagueGridSeries; ++cell) {
            LeagueSeriesGrid[cell].testCount = std::uint16_t(1 + cell % 6);
        }
    }

    TempFolder folder;
};

TEST_F(Archives, ASeriesComesBackByteForByte) {
    const std::filesystem::path path = folder / "Series.ser";
    ASSERT_EQ(SaveArchivedSeries(path), 1);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Current Series successfully Archived.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Message");
    const std::string saved = BytesOf(CurrentSeries);
    EXPECT_EQ(ReadFileBytes(path), saved);
    // Wipes the record so that the comparison below can succeed only through the load.
    InitSeriesStructure(CurrentSeries);
    ASSERT_EQ(LoadArchivedSeries(path), 1);
    EXPECT_EQ(BytesOf(CurrentSeries), saved);
}

TEST_F(Archives, ALeagueComesBackWithItsSquadsByTheirGridCells) {
    const std::filesystem::path path = folder / "League.lea";
    ASSERT_EQ(SaveArchivedLeague(path), 1);
    EXPECT_EQ(Headless().shownBoxes.back().text, "Current League successfully Archived.");
    const std::string league = BytesOf(CurrentLeague), grid = GridBytes(kSquads);
    EXPECT_EQ(ReadFileBytes(path), league + grid);
    // Three squads give nine cells, so the file is 2232 + 9 * 86624 = 781848 bytes.
    EXPECT_EQ(ReadFileBytes(path).size(), kLeagueSize + kSquads * kSquads * kSeriesSize);
    InitLeagueStructure(CurrentLeague);
    ASSERT_EQ(LoadArchivedLeague(path), 1);
    EXPECT_EQ(BytesOf(CurrentLeague), league);
    EXPECT_EQ(GridBytes(kSquads), grid);

    // With no league running the file holds the league record alone.
    InitLeagueStructure(CurrentLeague);
    ASSERT_EQ(SaveArchivedLeague(path), 1);
    EXPECT_EQ(ReadFileBytes(path).size(), kLeagueSize);
    // Puts a wrong count in memory first, so the 0 afterwards must have come from the file.
    CurrentLeague.squadCount = 4;
    ASSERT_EQ(LoadArchivedLeague(path), 1);
    EXPECT_EQ(CurrentLeague.squadCount, 0);
}

TEST_F(Archives, AFileOfTheWrongSizeOrWithBadRecordsIsRefusedAndChangesNothing) {
    const std::filesystem::path seriesPath = folder / "Series.ser";
    const std::filesystem::path leaguePath = folder / "League.lea";
    ASSERT_EQ(SaveArchivedSeries(seriesPath), 1);
    ASSERT_EQ(SaveArchivedLeague(leaguePath), 1);
    const std::string series = ReadFileBytes(seriesPath), league = ReadFileBytes(leaguePath);
    // Overwrites two bytes of a copy, leaving the good file's bytes intact for the next case.
    auto with = [](std::string bytes, std::size_t at, std::uint16_t value) {
        std::memcpy(&bytes[at], &value, 2);
        return bytes;
    };
    // Copies the closing zero too, so the planted name ends where its text does.
    auto withText = [](std::string bytes, std::size_t at, const char* text) {
        std::memcpy(&bytes[at], text, std::strlen(text) + 1);
        return bytes;
    };
    // The player count lies 30 bytes into a squad copy; 31 written there is one more than a copy
    // may hold.
    const std::size_t copyPlayers = offsetof(SeriesStructure, squadCopy) + 30;
    const std::size_t logName = offsetof(SeriesStructure, commentaryNames) + 13;
    struct Damage {
        const char* name;
        const std::filesystem::path& path;
        std::string bytes;
        // A plain function pointer is enough because the two lambdas below capture nothing. They
        // also turn the loaders' result into a bool, with only 1 counting as success.
        bool (*load)(const std::filesystem::path&);
        const char* message;
    };
    auto loadSeries = [](const std::filesystem::path& path) {
        return LoadArchivedSeries(path) == 1;
    };
    auto loadLeague = [](const std::filesystem::path& path) {
        return LoadArchivedLeague(path) == 1;
    };
    // Offset 2 of the league record is its squad count, and 65535 there reads as -1. Raising the
    // count from 3 to 4 calls for 16 cells where the file has 9, so the record passes and the
    // cells fail. The last case damages cell 4 of the nine, which shows that cells after the first
    // are checked too.
    const Damage damages[] = {
        {"a series one byte short", seriesPath, series.substr(0, kSeriesSize - 1), loadSeries,
         "Unable to read Series Data."},
        // Larger than any series, the file is not taken for one at all.
        {"a series with a byte more", seriesPath, series + 'x', loadSeries,
         "No Series Data found."},
        {"an empty series file", seriesPath, "", loadSeries, "Unable to read Series Data."},
        {"a series copy of 31 players", seriesPath, with(series, copyPlayers, 31), loadSeries,
         "Unable to read Series Data."},
        {"a series of seven Tests", seriesPath,
         with(series, offsetof(SeriesStructure, testCount), 7), loadSeries,
         "Unable to read Series Data."},
        {"a log named with a path", seriesPath, withText(series, logName, "/tmp/COMM0001"),
         loadSeries, "Unable to read Series Data."},
        {"a league cut in its record", leaguePath, league.substr(0, kLeagueSize - 2), loadLeague,
         "Unable to read League Data."},
        {"a league of 11 squads", leaguePath, with(league, 2, 11), loadLeague,
         "Unable to read League Data."},
        {"a league of -1 squads", leaguePath, with(league, 2, 65535), loadLeague,
         "Unable to read League Data."},
        {"a league cut in its last cell", leaguePath, league.substr(0, league.size() - 1),
         loadLeague, "Unable to read League Series Data."},
        {"a league naming more squads than its cells", leaguePath, with(league, 2, 4), loadLeague,
         "Unable to read League Series Data."},
        {"a league cell's copy of 31 players", leaguePath,
         with(league, kLeagueSize + 4 * kSeriesSize + copyPlayers, 31), loadLeague,
         "Unable to read League Series Data."},
    };
    const std::string seriesBefore = BytesOf(CurrentSeries);
    // Takes in the whole grid, not just the three squads' cells, so a load that wrote some cells
    // before failing would be noticed.
    const std::string leagueBefore = BytesOf(CurrentLeague) + GridBytes(kMaxLeagueSquads);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Drops the boxes of the previous case, so that exactly one message has to belong to this
        // load.
        Headless().reset();
        WriteFileBytes(damage.path, damage.bytes);
        EXPECT_FALSE(damage.load(damage.path));
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, damage.message);
        EXPECT_EQ(Headless().shownBoxes[0].title, "Loading Error");
        EXPECT_EQ(BytesOf(CurrentSeries), seriesBefore);
        EXPECT_EQ(BytesOf(CurrentLeague) + GridBytes(kMaxLeagueSquads), leagueBefore);
    }

    Headless().reset();
    EXPECT_EQ(LoadArchivedSeries(folder / "none.ser"), 0);
    // A folder given in place of a file is reported like a missing file, not as a read error.
    EXPECT_EQ(LoadArchivedSeries(folder.path()), 0);
    EXPECT_EQ(LoadArchivedLeague(folder / "none.lea"), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 3u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "No Series Data found.");
    EXPECT_EQ(Headless().shownBoxes[1].text, "No Series Data found.");
    EXPECT_EQ(Headless().shownBoxes[2].text, "No League Data found.");
}

TEST_F(Archives, AFailedSaveSaysSoAndKeepsTheOldFile) {
    // The parent folder does not exist, so the save already fails at creating the file and reports
    // that rather than a write error.
    const std::filesystem::path missing = folder / "no-such-folder" / "Series.ser";
    EXPECT_EQ(SaveArchivedSeries(missing), 0);
    EXPECT_EQ(SaveArchivedLeague(missing), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 2u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to create Series Data file.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Saving Error");
    EXPECT_EQ(Headless().shownBoxes[1].text, "Unable to create League Data file.");

    // A folder in the way cannot be replaced: the write is refused and the folder stays.
    const std::filesystem::path taken = folder / "Taken.ser";
    // A folder under the target's own name lets the save get further: the failure is reported as
    // one of writing, with its own title.
    std::filesystem::create_directory(taken);
    Headless().reset();
    EXPECT_EQ(SaveArchivedSeries(taken), 0);
    EXPECT_EQ(SaveArchivedLeague(taken), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 2u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to write Series Data.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Writing Error");
    // For a league the failed write is reported under the series data, the part that follows the
    // league record in the file.
    EXPECT_EQ(Headless().shownBoxes[1].text, "Unable to write League Series Data.");
    EXPECT_TRUE(std::filesystem::is_directory(taken));
}

} // namespace
