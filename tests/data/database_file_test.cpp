// The database file: byte-for-byte round trips, stored record sizes, and bad files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

#include "data/database_file.h"
#include "data/folders.h"
#include "data/loaded_text.h"
#include "data/start_up_tables.h"
#include "data/state.h"
#include "data/tables.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks that tables saved to a file and loaded again keep their bytes, and that a damaged file is
// refused with one message and the tables unchanged. The fixture builds tables of the counts below
// and fills them with a byte pattern, so a dropped or misplaced byte shows in a comparison. Tests
// then save, alter the file or the tables, and load. Tables, counts, header and database path are
// globals, so SetUp rebuilds the tables before each test.
const NumberStructure kCounts{30, 4, 8, 5, 3, 0, 0};

// Fills every byte of the counted records, reserved and padding bytes too, with a pattern.
void FillRecordsWithPattern() {
    // The seed gives each table its own pattern, so swapped tables would not match. The shift is
    // there because the low byte of i * 31 repeats every 256 bytes: in the player table bytes 0
    // and 256 would both be 1, but 256 >> 7 is 2, which turns the second into 3.
    auto fill = [](void* table, std::size_t bytes, unsigned seed) {
        auto* p = static_cast<std::uint8_t*>(table);
        for (std::size_t i = 0; i < bytes; ++i) {
            p[i] = std::uint8_t((i * 31 + seed) ^ (i >> 7));
        }
    };
    fill(PlayerTable, kCounts.players * sizeof(PlayerStructure), 1);
    fill(SquadTable, kCounts.squads * sizeof(SquadStructure), 2);
    fill(GroundTable, kCounts.grounds * sizeof(GroundStructure), 3);
    fill(RecordsTable, kCounts.records * sizeof(RecordsStructure), 4);
    // Text fields end within their length, as every loaded one does.
    for (int i = 0; i < kCounts.players; ++i) {
        EndTextFields(PlayerTable[i]);
    }
    // Squads name players and grounds of the file, as every loaded one does.
    for (int i = 0; i < kCounts.squads; ++i) {
        SquadStructure& squad = SquadTable[i];
        EndTextFields(squad);
        // The remainder by slots plus one allows an empty squad and a full one, but not a count
        // past the slots, which a load refuses.
        squad.playerCount = std::uint16_t(squad.playerCount % (kSquadPlayerSlots + 1));
        squad.groundCount = std::uint16_t(squad.groundCount % (kSquadGroundSlots + 1));
        for (std::int16_t& player : squad.players) {
            // The pattern can give a negative index, and a signed remainder would stay negative.
            // Through uint16_t, -1 becomes 65535, and 65535 % 30 is 15, a player of the file.
            // Slots past playerCount are treated the same way.
            player = std::int16_t(std::uint16_t(player) % kCounts.players);
        }
        for (std::int16_t& ground : squad.grounds) {
            ground = std::int16_t(std::uint16_t(ground) % kCounts.grounds);
        }
    }
    for (int i = 0; i < kCounts.grounds; ++i) {
        EndTextFields(GroundTable[i]);
    }
}

// Joins the counted records in the order the file stores them, so the result can be compared with
// a file's bytes from 468 on. Lengths come from kCounts, not TableCounts, so the tables must hold
// at least that many records.
std::string TableBytes() {
    std::string bytes;
    bytes.append(reinterpret_cast<const char*>(PlayerTable),
                 kCounts.players * sizeof(PlayerStructure));
    bytes.append(reinterpret_cast<const char*>(SquadTable),
                 kCounts.squads * sizeof(SquadStructure));
    bytes.append(reinterpret_cast<const char*>(GroundTable),
                 kCounts.grounds * sizeof(GroundStructure));
    bytes.append(reinterpret_cast<const char*>(RecordsTable),
                 kCounts.records * sizeof(RecordsStructure));
    return bytes;
}

class DatabaseFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before the fill, which writes through the table pointers; a failure here skips the
        // test body.
        ASSERT_EQ(ReallocateAndInitTables(kCounts), 1);
        FillRecordsWithPattern();
        path = folder / "Test Database.db";
    }

    // A good file of the pattern, with its header's fields as a header of this version has them.
    std::string GoodFile() {
        // EXPECT_EQ, because googletest's ASSERT macros work only in functions that return void.
        EXPECT_EQ(SaveDatabase(path), 1);
        return ReadFileBytes(path);
    }

    TempFolder folder;
    std::filesystem::path path;
};

TEST_F(DatabaseFile, SavingAndLoadingGivesBackEveryByte) {
    const std::string records = TableBytes();
    ASSERT_EQ(SaveDatabase(path), 1);
    // 468 + 10080 + 5280 + 480 + 5400 is 21708 bytes. The record sizes are written as numbers, so
    // a structure that grows or shrinks fails here even if its round trip still works.
    const std::size_t expectedSize = 452 + 16 + 30 * 336 + 4 * 1320 + 8 * 60 + 5 * 1080;
    EXPECT_EQ(ReadFileBytes(path).size(), expectedSize);

    // With the tables freed, the bytes compared after the load can only have come from the file.
    FreeTables();
    TableCounts = StartUpTableCounts();
    ASSERT_EQ(LoadDatabase(path), 1);
    EXPECT_EQ(TableCounts.players, 30);
    EXPECT_EQ(TableBytes(), records);

    // The load set DatabasePath to path, so this save overwrites the same file. One more load and
    // save must then give an identical file, header included.
    ASSERT_EQ(SaveDatabase(DatabasePath), 1);
    const std::string once = ReadFileBytes(path);
    ASSERT_EQ(LoadDatabase(path), 1);
    ASSERT_EQ(SaveDatabase(DatabasePath), 1);
    EXPECT_EQ(ReadFileBytes(path), once);
    EXPECT_EQ(once.substr(468), records);
}

TEST_F(DatabaseFile, ATextFieldStoredWithoutItsNulIsCutAtItsLengthOnLoad) {
    // Each memset covers the whole array, its last byte too, so the field is saved with no NUL in
    // it.
    std::memset(PlayerTable[2].surname, 'S', sizeof PlayerTable[2].surname);
    std::memset(PlayerTable[2].initials, 'I', sizeof PlayerTable[2].initials);
    std::memset(SquadTable[1].name, 'C', sizeof SquadTable[1].name);
    std::memset(SquadTable[1].shortName, 'D', sizeof SquadTable[1].shortName);
    std::memset(SquadTable[1].displayNames[29], 'E', sizeof SquadTable[1].displayNames[29]);
    std::memset(GroundTable[3].name, 'G', sizeof GroundTable[3].name);
    // The 17 bytes are 5 letters, a NUL, 10 characters and the literal's closing NUL. This name is
    // already ended, so the load must leave what follows the first NUL alone.
    std::memcpy(GroundTable[4].name, "Short\0kept after", 17);
    ASSERT_EQ(SaveDatabase(path), 1);

    ASSERT_EQ(LoadDatabase(path), 1);

    struct Field {
        const char* name;
        const char* text;
        std::string expected;
    };
    const Field fields[] = {
        {"surname", PlayerTable[2].surname, std::string(20, 'S')},
        {"initials", PlayerTable[2].initials, std::string(8, 'I')},
        {"squad name", SquadTable[1].name, std::string(20, 'C')},
        {"short name", SquadTable[1].shortName, std::string(8, 'D')},
        {"display name", SquadTable[1].displayNames[29], std::string(29, 'E')},
        {"ground name", GroundTable[3].name, std::string(20, 'G')},
        {"ground name with its NUL", GroundTable[4].name, "Short"},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        // Building a string from the pointer stops at the first NUL, so this checks where the load
        // put it: after 20 letters of a surname, after 8 of the initials.
        EXPECT_EQ(std::string(field.text), field.expected);
    }
    EXPECT_EQ(std::memcmp(GroundTable[4].name + 6, "kept after", 10), 0);
}

TEST_F(DatabaseFile, EqualCountsAreReadIntoTheTablesInPlace) {
    ASSERT_EQ(SaveDatabase(path), 1);
    // An unchanged pointer shows that a load with the same counts reuses the allocation.
    PlayerStructure* const players = PlayerTable;
    std::strcpy(PlayerTable[40].surname, "Spare"); // a spare slot is neither saved nor loaded
    ASSERT_EQ(LoadDatabase(path), 1);
    EXPECT_EQ(PlayerTable, players);
    EXPECT_STREQ(PlayerTable[40].surname, "Spare");
}

TEST_F(DatabaseFile, TheHeaderNamesTheLoadedPathAndItsSavedPosition) {
    // The folder's name has 61 characters and /League.db adds 10, so the path passes 70 wherever
    // the temporary folder lies. The header's name field then cuts it, while its path field keeps
    // it whole.
    const std::filesystem::path longPath =
        folder / "a-folder-whose-name-is-long-enough-to-pass-seventy-characters" / "League.db";
    std::filesystem::create_directories(longPath.parent_path());
    ASSERT_EQ(SaveDatabase(longPath), 1);
    ASSERT_EQ(LoadDatabase(longPath), 1);
    EXPECT_EQ(std::string(DbHeader.name), longPath.string().substr(0, 70));
    EXPECT_EQ(std::string(DbHeader.path), longPath.string());
    EXPECT_EQ(DatabasePath, longPath);
    std::filesystem::path position;
    // The path is filled in even when the answer is false: League.db becomes League.dat beside it.
    // A null pointer asks only whether that file is there.
    EXPECT_FALSE(GetSavedPositionPath(&position));
    EXPECT_EQ(position, longPath.parent_path() / "League.dat");
    WriteFileBytes(position, "x");
    EXPECT_TRUE(GetSavedPositionPath(nullptr));
}

TEST_F(DatabaseFile, ARecordStoredSmallerFillsTheStartOfItsSlot) {
    std::string file = GoodFile();
    const std::uint16_t shorterPlayer = 300;
    // The two bytes at 426 hold the size of a stored player record, here lowered from 336 to 300.
    std::memcpy(&file[426], &shorterPlayer, 2);
    // Keep the file's length right for the shorter player records.
    file.erase(468 + 30 * 300, 30 * 36);
    // The 9000 bytes kept are now read as 30 records of 300. They are the old bytes cut at new
    // places: record 1 starts at 768, inside what was record 0.
    WriteFileBytes(path, file);
    FreeTables();
    TableCounts = StartUpTableCounts();
    ASSERT_EQ(LoadDatabase(path), 1);
    const auto* first = reinterpret_cast<const std::uint8_t*>(&PlayerTable[1]);
    // The names are ended as in every loaded record; the bytes after them are as stored.
    EXPECT_EQ(std::memcmp(first + 30, file.data() + 468 + 300 + 30, 270), 0);
    // The rest of the slot keeps what the rebuilt table held: zero reserved bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first) + 300, 36), std::string(36, '\0'));
}

TEST_F(DatabaseFile, BadFilesGiveTheirMessageAndChangeNothing) {
    // The first squad: three players and five venues.
    SquadStructure& first = SquadTable[0];
    std::strcpy(first.name, "Northland");
    first.playerCount = 3;
    first.groundCount = 5;
    const std::int16_t squadPlayers[] = {0, 1, 29};
    const std::int16_t venues[] = {0, 1, 2, 3, 7, -1};
    std::copy(std::begin(squadPlayers), std::end(squadPlayers), first.players);
    std::copy(std::begin(venues), std::end(venues), first.grounds);
    const std::string good = GoodFile();
    // Patches a fresh copy, so each bad file differs from the good one in a single number.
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
    const std::size_t squadsStart = 468 + 30 * 336;
    const std::size_t groundsStart = squadsStart + 4 * 1320;
    const std::size_t recordsStart = groundsStart + 8 * 60;
    struct BadFile {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The cases follow the file's order, and the message names the part that failed. Numbers are
    // read as signed: 0xFFFF is a player count of -1, and 65535 a player index of -1. Offset 4
    // into players is the third slot, where 30 is one past the last player. Offset 10 into grounds
    // is the sixth slot; 8 is refused there although groundCount is 5, so slots past the count are
    // checked too. The last case is one byte short of a whole file.
    const BadFile cases[] = {
        {"empty", "", "Unable to read Database Header from Database."},
        {"truncated header", good.substr(0, 300), "Unable to read Database Header from Database."},
        {"newer version", withU32(0, 20010), "Unable to read Database Header from Database."},
        {"version 0", withU32(0, 0), "Unable to read Database Header from Database."},
        {"player records larger than this version's", withU16(426, 400),
         "Unable to read Database Header from Database."},
        {"squad records of no size", withU16(428, 0),
         "Unable to read Database Header from Database."},
        {"truncated counts", good.substr(0, 460), "Unable to read Number Structure from Database."},
        {"negative player count", withU16(452, 0xFFFF),
         "Unable to read Number Structure from Database."},
        {"squads beyond the tables", withU16(454, 32767),
         "Unable to read Number Structure from Database."},
        {"truncated players", good.substr(0, 468 + 29 * 336 + 100),
         "Unable to read Player Structure from Database."},
        {"truncated squads", good.substr(0, squadsStart + 1320),
         "Unable to read Squad Structure from Database."},
        {"a squad's player past the table",
         withU16(squadsStart + offsetof(SquadStructure, players) + 4, 30),
         "Unable to read Squad Structure from Database."},
        {"a squad's player none", withU16(squadsStart + offsetof(SquadStructure, players), 65535),
         "Unable to read Squad Structure from Database."},
        {"a squad of more players than its slots",
         withU16(squadsStart + offsetof(SquadStructure, playerCount), 31),
         "Unable to read Squad Structure from Database."},
        {"a squad's venue past the table",
         withU16(squadsStart + offsetof(SquadStructure, grounds) + 10, 8),
         "Unable to read Squad Structure from Database."},
        {"a squad of more venues than its slots",
         withU16(squadsStart + offsetof(SquadStructure, groundCount), 7),
         "Unable to read Squad Structure from Database."},
        {"truncated grounds", good.substr(0, groundsStart + 7 * 60),
         "Unable to read Ground Structure from Database."},
        {"truncated records", good.substr(0, recordsStart + 4 * 1080 + 1079),
         "Unable to read Records Structure from Database."},
    };
    // Written after the good file was taken, so memory and file differ in player 0. Otherwise a
    // load that copied the players and then failed on a later table would leave the same bytes and
    // go unnoticed.
    std::strcpy(PlayerTable[0].surname, "Unchanged");
    const std::string before = TableBytes();
    PlayerStructure* const players = PlayerTable;
    const NumberStructure counts = TableCounts;
    const std::filesystem::path loadedPath = DatabasePath;
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().reset();
        const std::filesystem::path bad = folder / "bad.db";
        WriteFileBytes(bad, c.bytes);
        EXPECT_EQ(LoadDatabase(bad), 0);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.message);
        EXPECT_EQ(Headless().shownBoxes[0].title, "Loading Error");
        EXPECT_EQ(PlayerTable, players);
        EXPECT_EQ(std::memcmp(&TableCounts, &counts, sizeof counts), 0);
        EXPECT_EQ(TableBytes(), before);
        EXPECT_EQ(DatabasePath, loadedPath);
        // A refused file must also stay on disk as it was.
        EXPECT_EQ(ReadFileBytes(bad), c.bytes);
    }
    Headless().reset();
    EXPECT_EQ(LoadDatabase(folder / "missing.db"), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Database not found.");
}

TEST_F(DatabaseFile, AFailedSaveKeepsWhatWasThereAndLeavesNoFileBehind) {
    Headless().reset();
    EXPECT_EQ(SaveDatabase(folder / "no-such-folder" / "x.db"), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Database file could not be created.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Saving Error");

    const std::filesystem::path occupied = folder / "occupied.db";
    // A folder that is not empty cannot be replaced by a file, so this save fails although its
    // parent folder exists.
    std::filesystem::create_directory(occupied);
    WriteFileBytes(occupied / "inside", "kept");
    Headless().reset();
    EXPECT_EQ(SaveDatabase(occupied), 0);
    EXPECT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(ReadFileBytes(occupied / "inside"), "kept");
    // The listing does not enter subfolders, so occupied.db counts as one entry. A temporary file
    // left by either failed save would make it two.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(DatabaseFile, StartUpBuildsTheTablesThenLoadsTheChosenDatabase) {
    ASSERT_EQ(SaveDatabase(path), 1);
    folder.useAsConfigHome();
    FreeTables();
    TableCounts = StartUpTableCounts();
    DatabasePath = path;
    ASSERT_EQ(AllocateTables(), 1);
    // Any value but 65535 would do; the check below then shows that start-up resets it.
    Current.testIndex = 3;
    ASSERT_EQ(InitTablesAndLoadDatabase(), 1);
    EXPECT_EQ(TableCounts.players, 30);
    EXPECT_EQ(TableBytes().substr(0, 336), ReadFileBytes(path).substr(468, 336));
    EXPECT_EQ(Current.testIndex, 65535);
    EXPECT_EQ(CurrentSeries.sideControl[0], 65535);

    // A chosen database that is gone makes the whole start-up step return 0.
    DatabasePath = folder / "gone.db";
    EXPECT_EQ(InitTablesAndLoadDatabase(), 0);
}

} // namespace
