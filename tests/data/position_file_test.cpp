// The saved position: its blocks in file order, a byte-for-byte round trip of everything in play,
// damaged files refused with nothing changed, and the state of play brought up to date.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/folders.h"
#include "data/loaded_records.h"
#include "data/position_file.h"
#include "data/series_copies.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Players, squads, grounds and records rows come first, in the order of the sizes below. These
// four counts differ, so two tables mixed up would show.
const NumberStructure kCounts{40, 3, 7, 4, 3, 0, 0};
// Sizes are literal bytes and not sizeof, so a record that changes its size makes the tests fail.
// The part holds a 452-byte header, 16 bytes of counts and four tables: 468 + 13440 + 3960 + 420 +
// 4320 = 22608.
constexpr std::size_t kDatabasePart = 452 + 16 + 40 * 336 + 3 * 1320 + 7 * 60 + 4 * 1080;
constexpr std::size_t kSeriesHeader = kDatabasePart;
// A headed block is 8 bytes, the version and then the record size, followed by its data: 22608 + 8
// + 86624 = 109240.
constexpr std::size_t kCurrentHeader = kSeriesHeader + 8 + 86624;
constexpr std::size_t kToolbar = kCurrentHeader + 8 + 5464;
// The toolbar's seven buttons of 66 bytes have no header of their own, so the league's header
// follows them directly at 114712 + 462 = 115174.
constexpr std::size_t kLeagueHeader = kToolbar + 7 * 66;
constexpr std::size_t kGridHeader = kLeagueHeader + 8 + 2232;
// A position without a league ends here, at 117422 bytes.
constexpr std::size_t kGridCells = kGridHeader + 8;
constexpr int kLeagueSquads = 2;

// A squad of the tables with its players in its first slots.
void FillSquad(int squad, int firstPlayer, int players) {
    // Writes straight into the tables, so they must already be allocated and hold players up to
    // firstPlayer + players - 1. Those players are given surnames as well.
    SquadStructure& record = SquadTable[squad];
    SetTextField(record.name, "Squad " + std::to_string(squad));
    record.playerCount = std::uint16_t(players);
    for (int slot = 0; slot < players; ++slot) {
        record.players[slot] = std::int16_t(firstPlayer + slot);
        SetTextField(PlayerTable[firstPlayer + slot].surname,
                     "Player" + std::to_string(firstPlayer + slot));
    }
}

// Everything a position holds, each record with something of its own.
void FillPosition() {
    // The tables have to exist before records are written into them. A failed ASSERT leaves just
    // this helper, but googletest then skips the test body because the failure happened during
    // SetUp.
    ASSERT_EQ(ReallocateAndInitTables(kCounts), 1);
    // Longer than the 70 characters the file keeps, so the cut on saving can be seen.
    SetTextField(DbHeader.name, std::string(78, 'n'));
    DbHeader.flagA = 7;
    DbHeader.flagB = 9;
    FillSquad(0, 0, 15);
    FillSquad(1, 15, 15);
    // The squads are filled and chosen before StoreSeriesTeams is called, since it works on the
    // two squads named here.
    CurrentSeries.squad[0] = 0;
    CurrentSeries.squad[1] = 1;
    CurrentSeries.testCount = 2;
    CurrentSeries.testGround[0] = 3;
    ASSERT_TRUE(StoreSeriesTeams());
    SetTextField(CurrentSeries.tests[0].status, "In progress.");
    CurrentSeries.tests[0].replayLog.length = 3;
    SetTextField(CurrentSeries.ballByBallNames[0], "BBB-0012.TXT");
    SetTextField(CurrentSeries.commentaryNames[0], "comm0003.txt");
    // Initialise first: the values below would be lost if this came after them.
    InitCurrentStructure(Current, 90);
    Current.testIndex = 0;
    Current.timeOfDay = 1432;
    Current.progress.engine.lunchTakenDay = 3;
    Current.progress.engine.lateStoppageDay = 6;
    Current.progress.engine.lateStoppageSteps = 21;
    // Deliberately not kResumeBeforeOver, the step a record without progress is given, so a load
    // that reset the progress would not pass the round trip.
    Current.progress.resumeStep = kResumeOverEnd;
    Current.progress.inningsInPlay = 2;
    SetTextField(Current.highlights[4], "Ashe 50");
    InitToolbar(ToolbarButtons);
    ToolbarButtons.buttons[2].state = kButtonNormal;
    CurrentLeague.kind = 1;
    CurrentLeague.squadCount = kLeagueSquads;
    SetTextField(CurrentLeague.name, "Test League");
    // Cells get their own index as a name, including those outside the two-squad league, so a save
    // that picked the wrong cell would differ.
    for (int cell = 0; cell < kLeagueGridSeries; ++cell) {
        SetTextField(LeagueSeriesGrid[cell].controllerName[0], "Cell " + std::to_string(cell));
    }
}

// Compares records as raw memory, padding included. The records must lie side by side, starting at
// the given pointer.
template <class T> std::string BytesOf(const T* records, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(records), count * sizeof(T));
}

// What a position puts in memory, as bytes: the tables, the series, the state of play, the
// toolbar's states, the league and the grid's cells that the league uses.
std::string PositionInMemory() {
    // The lengths come from kCounts and not from TableCounts, so call this only while the tables
    // hold at least that many records. DbHeader is left out because a load takes just part of it;
    // the round trip checks it by itself.
    std::string bytes =
        BytesOf(&TableCounts, 1) + BytesOf(PlayerTable, std::size_t(kCounts.players)) +
        BytesOf(SquadTable, std::size_t(kCounts.squads)) +
        BytesOf(GroundTable, std::size_t(kCounts.grounds)) +
        BytesOf(RecordsTable, std::size_t(kCounts.records)) + BytesOf(&CurrentSeries, 1) +
        BytesOf(&Current, 1) + BytesOf(&CurrentLeague, 1);
    // The states alone are compared, as a load leaves the icon names in memory as they are.
    for (const ToolbarStructure& button : ToolbarButtons.buttons) {
        bytes += BytesOf(&button.state, 1);
    }
    for (int home = 0; home < kLeagueSquads; ++home) {
        for (int away = 0; away < kLeagueSquads; ++away) {
            bytes += BytesOf(&LeagueSeriesGrid[LeagueGridIndex(home, away)], 1);
        }
    }
    return bytes;
}

std::uint32_t U32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value;
    // Copied rather than cast, because an offset in the file need not be aligned for a 32-bit
    // read.
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

class SavedPositionFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saving and loading take no path. The position is expected beside the database, under the
        // same name with the extension .dat.
        DatabasePath = folder / "League Database.db";
        FillPosition();
        position = folder / "League Database.dat";
    }

    TempFolder folder;
    std::filesystem::path position;
};

TEST_F(SavedPositionFile, HoldsItsBlocksInFileOrderBehindTheirHeaders) {
    // The argument 1 asks for the success message; the save with 0 at the end of the test stays
    // silent.
    ASSERT_EQ(SaveCurrentPosition(1), 1);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Current data position successfully saved.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Message");
    EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::None);

    const std::string file = ReadFileBytes(position);
    // 117422 bytes up to the cells and 4 * 86624 for them make 463918.
    ASSERT_EQ(file.size(), kGridCells + kLeagueSquads * kLeagueSquads * 86624);
    // The header: the name cut to 70 characters, the flags, this version's sizes, nothing else.
    std::string header(452, '\0');
    const std::uint32_t version = 20009;
    std::memcpy(&header[0], &version, 4);
    header.replace(4, 70, std::string(70, 'n'));
    header[424] = 7;
    header[425] = 9;
    const std::uint16_t sizes[5] = {336, 1320, 60, 1080, 52};
    std::memcpy(&header[426], sizes, sizeof sizes);
    EXPECT_EQ(file.substr(0, 452), header);
    EXPECT_EQ(file.substr(452, 16), BytesOf(&TableCounts, 1));
    // Where the four 8-byte headers stand, and the record size each must give.
    const std::pair<std::size_t, std::uint32_t> headers[] = {{kSeriesHeader, 86624},
                                                             {kCurrentHeader, 5464},
                                                             {kLeagueHeader, 2232},
                                                             {kGridHeader, 86624}};
    for (const auto& [at, size] : headers) {
        EXPECT_EQ(U32At(file, at), 20009u);
        EXPECT_EQ(U32At(file, at + 4), size);
    }
    EXPECT_EQ(file.substr(kSeriesHeader + 8, 86624), BytesOf(&CurrentSeries, 1));
    EXPECT_EQ(file.substr(kToolbar, 7 * 66), BytesOf(ToolbarButtons.buttons, 7));
    // The cells home slot by home slot: [0][0], [0][1], [1][0], [1][1].
    const int cells[] = {0, 1, 10, 11};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(file.substr(kGridCells + std::size_t(n) * 86624, 86624),
                  BytesOf(&LeagueSeriesGrid[cells[n]], 1));
    }

    // Forgets the message of the first save, so an empty list speaks for the second one alone.
    Headless().reset();
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(SavedPositionFile, ReadsBackEveryByteOfWhatWasInPlay) {
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    const std::string saved = PositionInMemory();
    // Other counts, other records and other toolbar icons in memory before the position is read.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{12, 5, 2, 1, 3, 0, 0}), 1);
    InitCurrentStructure(Current, 60);
    // The file does contain the icon names, but a load must take nothing from the buttons except
    // their states.
    std::strcpy(ToolbarButtons.buttons[2].normalIcon, "Elsewhere");
    ToolbarButtons.hotButton = 3;
    // Flag and name are treated differently: the flag comes back from the file as 7, while the
    // name in memory stays.
    DbHeader.flagA = 0;
    SetTextField(DbHeader.name, "Kept");

    ASSERT_EQ(LoadSavedPosition(), 1);
    EXPECT_EQ(TableCounts.players, 40);
    EXPECT_EQ(PositionInMemory(), saved);
    EXPECT_STREQ(ToolbarButtons.buttons[2].normalIcon, "Elsewhere");
    EXPECT_EQ(ToolbarButtons.hotButton, kNoHotButton);
    EXPECT_EQ(DbHeader.flagA, 7);
    EXPECT_STREQ(DbHeader.name, "Kept");
    // No Test is selected after a load, so whatever runs next must set this pointer before reading
    // through it.
    EXPECT_EQ(CurrentTest, nullptr);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(SavedPositionFile, WithoutALeagueHoldsTheGridsHeaderAndNoCell) {
    // The number of cells is the squad count squared, so 0 squads leave the grid's header with
    // nothing behind it.
    CurrentLeague.kind = 0;
    CurrentLeague.squadCount = 0;
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    EXPECT_EQ(ReadFileBytes(position).size(), kGridCells);
    // A wrong count in memory, which the load must replace with the saved 0.
    CurrentLeague.squadCount = 4;
    ASSERT_EQ(LoadSavedPosition(), 1);
    EXPECT_EQ(CurrentLeague.squadCount, 0);
}

TEST_F(SavedPositionFile, AFailedSaveSaysSoAndLeavesWhatWasThere) {
    // A folder where the file should be can be neither written nor replaced.
    std::filesystem::create_directory(position);
    EXPECT_EQ(SaveCurrentPosition(1), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to create Saved Data file.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Saving Error");
    EXPECT_TRUE(std::filesystem::is_directory(position));
    // The blocking folder is the single entry, so the failed save left no partial or temporary
    // file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SavedPositionFile, ADamagedFileIsRefusedWithItsMessageAndChangesNothing) {
    ASSERT_EQ(SaveCurrentPosition(0), 1);
    const std::string good = ReadFileBytes(position);
    // Each helper works on its own copy of the good file, so one case's damage does not carry over
    // into the next.
    auto cut = [&](std::size_t size) { return good.substr(0, size); };
    auto withU32 = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        std::memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    auto withU16 = [&](std::size_t at, std::uint16_t value) {
        std::string bytes = good;
        std::memcpy(&bytes[at], &value, 2);
        return bytes;
    };
    // Writes the terminating zero too, so nothing of the longer or shorter old name is read after
    // the new one.
    auto withText = [&](std::size_t at, const char* text) {
        std::string bytes = good;
        std::memcpy(&bytes[at], text, std::strlen(text) + 1);
        return bytes;
    };
    const std::size_t series = kSeriesHeader + 8;
    // Offset within a series of the player count in its first squad copy. The same offset serves
    // the series in play and a grid cell, since both are SeriesStructure.
    const std::size_t copyPlayers = offsetof(SeriesStructure, squadCopy) + 30;
    const std::size_t logName = offsetof(SeriesStructure, ballByBallNames);
    const std::size_t league = kLeagueHeader + 8;
    struct Damage {
        const char* name;
        std::string bytes;
        // The block the message must name, which shows how far the reading got before the refusal.
        const char* block;
    };
    // Limits are tested one step beyond: with 40 players index 40 is refused, with 3 squads index
    // 3, and with 30 slots in a squad both a count of 31 and slot 30. Cuts fall inside a block or
    // right at its start: 468 + 336 * 39 leaves 39 of the 40 players. The file must also end
    // exactly after the last cell, so a single extra byte is refused. A header fails on a version
    // that is too new or too old, and on a size of 0 or above the record's.
    const Damage damages[] = {
        {"cut in the database header", cut(200), "Database Header"},
        {"cut in the counts", cut(460), "Number Structure"},
        {"cut in the players", cut(468 + 336 * 39), "Player Structure"},
        {"cut in the squads", cut(468 + 336 * 40 + 1000), "Squad Structure"},
        {"cut in the grounds", cut(468 + 336 * 40 + 1320 * 3 + 59), "Ground Structure"},
        {"cut in the records rows", cut(kDatabasePart - 1), "Records Structure"},
        {"cut in the series' header", cut(kSeriesHeader + 5), "File Header (Series Structure)"},
        {"cut in the series", cut(series + 86623), "Series Structure"},
        {"cut in the state of play's header", cut(kCurrentHeader),
         "File Header (Current Structure)"},
        {"cut in the state of play", cut(kCurrentHeader + 8 + 5000), "Current Structure"},
        {"cut in the toolbar", cut(kToolbar + 6 * 66), "Toolbar Structure"},
        {"cut in the league's header", cut(kLeagueHeader + 7), "File Header (League Structure)"},
        {"cut in the league", cut(league + 100), "League Structure"},
        {"cut in the grid's header", cut(kGridHeader + 4), "File Header (League Series Structure)"},
        {"cut in the last grid cell", cut(good.size() - 1), "League Series Structure"},
        {"a byte after the grid", good + '\0', "League Series Structure"},
        {"a database of a newer version", withU32(0, 20010), "Database Header"},
        {"the series of a newer version", withU32(kSeriesHeader, 20010),
         "File Header (Series Structure)"},
        {"the series larger than a series", withU32(kSeriesHeader + 4, 86625),
         "File Header (Series Structure)"},
        {"the state of play of an old version", withU32(kCurrentHeader, 19999),
         "File Header (Current Structure)"},
        {"the state of play of no size", withU32(kCurrentHeader + 4, 0),
         "File Header (Current Structure)"},
        {"the league of version 0", withU32(kLeagueHeader, 0), "File Header (League Structure)"},
        {"the league larger than a league", withU32(kLeagueHeader + 4, 2233),
         "File Header (League Structure)"},
        {"the grid of a newer version", withU32(kGridHeader, 20010),
         "File Header (League Series Structure)"},
        {"grid cells larger than a series", withU32(kGridHeader + 4, 86625),
         "File Header (League Series Structure)"},
        {"a league of 11 squads", withU16(league + 2, 11), "League Structure"},
        {"a series copy of 31 players", withU16(series + copyPlayers, 31), "Series Structure"},
        {"a grid cell's copy of 31 players", withU16(kGridCells + 86624 + copyPlayers, 31),
         "League Series Structure"},
        {"a log named with a path", withText(series + logName, "../BBB-0001.TXT"),
         "Series Structure"},
        {"a log named as another file", withText(series + logName, ".profile"), "Series Structure"},
        {"an XI slot beyond the squad", withU16(series + offsetof(SeriesStructure, tests) + 6, 30),
         "Series Structure"},
        {"the series in play with a squad beyond the database",
         withU16(series + offsetof(SeriesStructure, squad) + 2, 3), "Series Structure"},
        {"a squad's player beyond the database",
         withU16(468 + 336 * 40 + offsetof(SquadStructure, players), 40), "Squad Structure"},
        {"a Test index beyond the series", withU16(kCurrentHeader + 8, 6), "Current Structure"},
        {"a toolbar button of no state", withU16(kToolbar + 66, 9), "Toolbar Structure"},
    };
    // Makes memory differ from the file, which still has Player0 here. Without this, a refused
    // load that had already stored the players would go unnoticed.
    std::strcpy(PlayerTable[0].surname, "Unchanged");
    const std::string before = PositionInMemory();
    // An equal address shows that the table was not replaced by another one with the same
    // contents.
    PlayerStructure* const players = PlayerTable;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Headless().reset();
        WriteFileBytes(position, damage.bytes);
        EXPECT_EQ(LoadSavedPosition(), 0);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text,
                  std::string("Unable to read ") + damage.block + " from Saved Data.");
        EXPECT_EQ(Headless().shownBoxes[0].title, "Loading Error");
        EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(PlayerTable, players);
        EXPECT_EQ(PositionInMemory(), before);
        // A refused file is left on disk as it was.
        EXPECT_EQ(ReadFileBytes(position), damage.bytes);
    }

    // The order matters: the first pass removes the last damaged file, and the second finds
    // nothing to remove before it puts a folder in its place. The two failures have different
    // messages.
    const std::pair<const char*, const char*> unreadable[] = {{"none", "Saved Position not found."},
                                                              {"folder", "Database not found."}};
    for (const auto& [kind, message] : unreadable) {
        SCOPED_TRACE(kind);
        Headless().reset();
        std::filesystem::remove(position);
        if (std::string(kind) == "folder") {
            std::filesystem::create_directory(position);
        }
        EXPECT_EQ(LoadSavedPosition(), 0);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, message);
        EXPECT_EQ(PositionInMemory(), before);
    }
}

// A live Test's aggressions come back within 0-10, read as signed words; unset pairings stay unset.
TEST(UpgradeCurrentStructure, BringsALiveTestsAggressionsWithinRange) {
    // A series takes 86624 bytes, so it is kept on the heap and not on the stack.
    auto series = std::make_unique<SeriesStructure>();
    InitSeriesStructure(*series);
    series->testCount = 2;
    LeagueStructure league{};
    struct Case {
        const char* name;
        std::uint16_t timeOfDay;
        std::uint16_t lastWinner;
        std::uint16_t leagueKind;
        // Whether the Test counts as in play, and so whether its values are brought into range or
        // left untouched.
        bool live;
    };
    const Case cases[] = {
        {"a Test in play", 1100, 65535, 0, true},
        {"between Tests", 0, 65535, 0, false},
        {"a finished series", 1100, 1, 0, false},
        {"a play-by-mail Test not in progress", 1100, 65535, kPlayByMailLeague, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Test 1 is the last of the two, so a winner here ends the series, while 65535 means that
        // it has none yet.
        series->tests[1].winner = c.lastWinner;
        league.kind = c.leagueKind;
        CurrentStructure current{};
        current.testIndex = 1;
        current.timeOfDay = c.timeOfDay;
        // 200 comes down to 10. As a signed word 65534 is -2 and goes up to 0; read as unsigned it
        // would wrongly end at 10.
        current.teamAggression[0] = 200;
        current.teamAggression[1] = 65534;
        current.battingAggression[3] = 12;
        current.bowlingAggression[4] = 7;
        // Filling both bytes of each word with 0xFF gives 65535, the mark of an unset pairing. It
        // must survive, although as a signed word it is -1 and below the range.
        std::memset(current.setBattingAggression, 0xFF, sizeof current.setBattingAggression);
        current.setBattingAggression[2][5] = 11;
        current.setBowlingAggression[1][1] = 65533;
        UpgradeCurrentStructure(current, 20009, *series, league);
        EXPECT_EQ(current.teamAggression[0], c.live ? 10 : 200);
        EXPECT_EQ(current.teamAggression[1], c.live ? 0 : 65534);
        EXPECT_EQ(current.battingAggression[3], c.live ? 10 : 12);
        EXPECT_EQ(current.bowlingAggression[4], 7);
        EXPECT_EQ(current.setBattingAggression[2][5], c.live ? 10 : 11);
        EXPECT_EQ(current.setBattingAggression[2][4], 65535);
        EXPECT_EQ(current.setBowlingAggression[1][1], c.live ? 0 : 65533);
    }
}

TEST(UpgradeCurrentStructure, ClearsTheLastTwoTablesOfAPositionBeforeVersion20006) {
    auto series = std::make_unique<SeriesStructure>();
    InitSeriesStructure(*series);
    const LeagueStructure league{};
    // The two sides of the boundary: 20005 is cleared and 20006 is kept.
    for (const std::uint32_t version : {20005u, 20006u}) {
        SCOPED_TRACE(version);
        // With a time of day of 0 no Test is in play here, so the clearing depends on the version
        // and not on a live Test.
        CurrentStructure current{};
        current.reserved5398[3] = 5;
        current.tiredness[10][1] = 8;
        UpgradeCurrentStructure(current, version, *series, league);
        EXPECT_EQ(current.reserved5398[3], version < 20006 ? 0 : 5);
        EXPECT_EQ(current.tiredness[10][1], version < 20006 ? 0 : 8);
    }
}

// A state of play from a file that kept nothing of the Test in play goes on from the over's
// start with the innings it names.
TEST(PrepareLoadedStateOfPlay, GivesAnOlderRecordAnEmptyProgress) {
    CurrentStructure current{};
    current.testIndex = 2;
    current.inningsIndex = 3;
    // Filler that is not the PLAY marker makes the record count as one without progress. Anything
    // left uncleared would show as a non-zero value below.
    std::memset(&current.progress, 0x37, sizeof current.progress);
    // Fills the text to its last byte without a terminator, so strlen would run past it. Preparing
    // the record must end it, which leaves 99 characters.
    std::memset(current.highlights[23], 'x', sizeof current.highlights[23]);
    ASSERT_TRUE(PrepareLoadedStateOfPlay(current));
    EXPECT_EQ(std::memcmp(current.progress.marker, "PLAY", 4), 0);
    EXPECT_EQ(current.progress.engine.lunchTakenDay, 0);
    EXPECT_EQ(current.progress.resumeStep, kResumeBeforeOver);
    // Taken from inningsIndex, as the progress had no usable value of its own.
    EXPECT_EQ(current.progress.inningsInPlay, 3);
    EXPECT_EQ(std::strlen(current.highlights[23]), 99u);
}

} // namespace
