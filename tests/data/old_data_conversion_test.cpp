// Converting the five data files of the game's older form: a small folder of them built here,
// the records as this version holds them, the messages on the way, and that nothing changes
// (neither the tables nor the old files) unless the new database is saved under a name chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/database_file.h"
#include "data/none.h"
#include "data/old_data_conversion.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Copies the value's bytes in the machine's own order. Using memcpy allows odd offsets such as
// 362, where a direct store of a wider type could be misaligned. The string must already reach
// past at + sizeof value, as nothing here checks it, and T must be trivially copyable.
template <class T> void Put(std::string& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// No terminator is written, so the text ends only because the buffer was filled with zeros
// beforehand. The caller must also keep the text shorter than its field.
void PutText(std::string& bytes, std::size_t at, const std::string& text) {
    std::memcpy(bytes.data() + at, text.data(), text.size());
}

// Builds six 16-bit words, 12 bytes in all, with the four counts first. The counts are signed,
// which lets a test pass -1 as a damaged file.
std::string NumberDat(std::int16_t players, std::int16_t squads, std::int16_t grounds,
                      std::int16_t records) {
    std::string bytes(12, '\0');
    const std::int16_t words[] = {players, squads, grounds, records, 5, 0};
    std::memcpy(bytes.data(), words, sizeof words);
    return bytes;
}

// An old player: the first 256 bytes of a player of this version, with the whole fielding skill.
struct OldPlayer {
    // These four values vary from player to player, while OldPlayerBytes fixes the rest. The rows
    // of kOldPlayers are filled by position, so their order is rate, role, skill, type.
    std::uint8_t scoringRate;
    std::uint8_t bowlingRole;
    std::uint8_t bowlingSkill;
    std::int8_t bowlingType;
};

// Fills a whole present-day player and cuts it at 256 bytes. The number goes into the surname and
// the career runs, so that a player converted into the wrong row is noticed.
std::string OldPlayerBytes(int number, const OldPlayer& old) {
    PlayerStructure player{};
    SetTextField(player.surname, "Oldhand" + std::to_string(number));
    SetTextField(player.initials, "O P");
    player.injuryTests = 1;
    player.battingClass = 2;
    player.scoringRate = old.scoringRate;
    player.bowlingType = old.bowlingType;
    player.bowlingRole = old.bowlingRole;
    player.fieldingType = 4;
    player.morale = 5;
    player.battingPosition = 4;
    player.battingSkill = 44;
    player.bowlingSkill = old.bowlingSkill;
    player.paceFigure = 7;
    // Conversion divides this by three: 27 becomes the 9 that the player test expects.
    player.fieldingSkill = 27;
    player.battingRating = 321;
    player.bowlingRatingHistory[2] = 99;
    // Goes before the career figures below, which would otherwise be at risk of being reset.
    InitPlayerStats(player.career);
    player.career.batting.runs = 1500 + number;
    player.career.bowling.runsConceded = 20000;
    // Player 8 has more wickets than a signed 16-bit number can hold, and his average must be
    // worked out again: 20000 / 40000 = 0.5. For the others 20000 / 10 would be 2000, so finding
    // 12.5 after conversion proves that their stored average was kept.
    player.career.bowling.wickets = number == 8 ? 40000 : 10;
    player.career.bowling.average = 12.5f;
    return std::string(reinterpret_cast<const char*>(&player), 256);
}

// The old players: what each stored, and the scoring rate and bowling role it is converted with.
const struct {
    OldPlayer stored;
    // The stored codes 1, 2, 4 and 8 become rates 35, 45, 55 and 65; other values, such as 9 or
    // 50, pass through unchanged.
    int rate;
    // A stored role of 0 means the role is derived from bowling skill and type, and 255 turns into
    // 1. A role already set, such as 64 or 16, is kept even when the skill alone would suggest
    // another.
    int role;
} kOldPlayers[] = {
    {{4, 0, 33, 8}, 55, 64},    // code 4; no role, a medium bowler of skill 33: main
    {{1, 0, 45, 64}, 35, 128},  // code 1; fast, skill 45: new ball
    {{50, 0, 45, 16}, 50, 64},  // medium-fast is not fast enough for the new ball
    {{8, 0, 26, 1}, 65, 16},    // support
    {{2, 0, 15, 2}, 45, 8},     // occasional
    {{9, 0, 5, 4}, 9, 4},       // 9 is no code; very occasional
    {{35, 0, 4, 0}, 35, 2},     // undefined
    {{60, 255, 40, 32}, 60, 1}, // never
    {{45, 64, 20, 8}, 45, 64},  // a role kept; wickets over 32767 give the average afresh
    {{45, 16, 20, 8}, 45, 16},  {{45, 16, 20, 8}, 45, 16}, {{45, 16, 20, 8}, 45, 16},
    {{45, 16, 20, 8}, 45, 16},  {{45, 16, 20, 8}, 45, 16},
};
// Must equal the number of rows in kOldPlayers, because the loops index that table up to it.
constexpr int kFilePlayers = 14;

// Lays out one 1024-byte squad. Names start at 30 in steps of 30 bytes and player numbers at 634
// in steps of 2, which leaves room for 20 players before the counts at 630 and the venues at 674.
// The eleventh player's name is thus at 330 and his number at 654.
std::string OldSquadBytes(const std::string& name, const std::string& shortName, int firstPlayer,
                          int players) {
    std::string bytes(1024, '\0');
    PutText(bytes, 0, name);
    PutText(bytes, 21, shortName);
    for (int i = 0; i < players; ++i) {
        PutText(bytes, 30 + 30 * std::size_t(i), "Oldhand" + std::to_string(firstPlayer + i));
        Put(bytes, 634 + 2 * std::size_t(i), std::int16_t(firstPlayer + i));
    }
    Put(bytes, 630, std::uint16_t(players));
    Put(bytes, 632, std::uint16_t(6));
    for (int i = 0; i < 6; ++i) {
        // Gives venues 0, 1, 2, 0, 1, 2, all within the three grounds that the fixture writes.
        Put(bytes, 674 + 2 * std::size_t(i), std::int16_t(i % 3));
    }
    Put(bytes, 690, ResultsBlock{9, 4, 3, 2, 0});
    PutText(bytes, 702, "first text");
    PutText(bytes, 782, "third text");
    Put(bytes, 958, std::int16_t(-1));
    return bytes;
}

// The times, helps and weather are filled in whatever timesSet says. With timesSet at 0 they must
// be ignored, so the flag and not the values decides whether a ground is made neutral.
std::string OldGroundBytes(const std::string& name, std::uint8_t timesSet) {
    GroundStructure ground{};
    SetTextField(ground.name, name);
    ground.help = {2, 3, 3, 2, 1, 1, 0, -1};
    ground.results = {6, 3, 2, 1, 0};
    ground.timesSet = timesSet;
    ground.startOfPlay = 1030;
    ground.sunset = 1830;
    // Sets each weather byte to 9, which differs from the neutral 6, so a kept ground and a reset
    // one can be told apart.
    std::memset(&ground.weather, 9, sizeof ground.weather);
    ground.pitch = 3;
    ground.bounce = 4;
    // A ground takes 64 bytes in the file, of which the first 60 match the present layout. A
    // reader stepping by 60 would find the second ground four bytes too early.
    return std::string(reinterpret_cast<const char*>(&ground), 60) + std::string(4, '\x55');
}

// An old records row: the highest innings, the fourth-wicket stand and the most points in a
// series set, the rest empty as the old game left it.
std::string OldRecordsRowBytes(std::uint16_t runs) {
    // Bytes of 0xFF make every 16-bit field read as 65535, the empty value, so whatever isn't
    // written below counts as a record not yet set.
    std::string bytes(380, '\xFF');
    const std::uint16_t innings[] = {runs, 7, 1, 0, 2};
    std::memcpy(bytes.data(), innings, sizeof innings);
    const std::uint16_t stand[] = {3, 4, 201, 1, 0, 1, 1};
    // Stands take 14 bytes each from offset 68, and index 3 is the fourth wicket, so this one
    // starts at 68 + 42 = 110.
    std::memcpy(bytes.data() + 68 + 3 * 14, stand, sizeof stand);
    PointsStats points{5, 2400, 480.0f, 700};
    Put(bytes, 360, std::uint16_t(6));
    Put(bytes, 362, points);
    // A series isn't tied to one ground, so the last word of its holder is empty. These six bytes
    // at 374 end the row at 380.
    const std::uint16_t holder[] = {1, 0, kNone16};
    std::memcpy(bytes.data() + 374, holder, sizeof holder);
    return bytes;
}

// Gives each test a loaded database in "game" and a set of old files in "old", so that a
// conversion has something to replace and a failed one something to leave alone.
class OldDataConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(folder / "game");
        std::filesystem::create_directory(folder / "old");
        std::filesystem::copy_file(ZOVURID_STARTER_DATABASE, folder / "game" / "Test.db");
        // Loading the copy fills the global tables that the snapshots compare. The starter file
        // itself is never opened for writing by the tests.
        ASSERT_EQ(LoadDatabase(folder / "game" / "Test.db"), 1);
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
        InstallMainMenu();
        // NUMBER.DAT tells of 12 players, but PLAYER.DAT holds 14; the names are in any case.
        Write("NUMBER.DAT", NumberDat(12, 2, 3, 2));
        std::string players;
        for (int i = 0; i < kFilePlayers; ++i) {
            players += OldPlayerBytes(i, kOldPlayers[i].stored);
        }
        Write("player.dat", players);
        // The second squad has players 2 to 12. Number 12 is in range only if the 14 players
        // really in the file are counted, not the 12 that NUMBER.DAT gives.
        Write("Squad.Dat", OldSquadBytes("Old Borough", "OBR", 0, 12) +
                               OldSquadBytes("Old County", "OCY", 2, 11));
        Write("GROUND.dat", OldGroundBytes("Old Meadow", 0) + OldGroundBytes("Old Lane", 1) +
                                OldGroundBytes("Old Park", 1));
        Write("record.DAT", OldRecordsRowBytes(612) + OldRecordsRowBytes(488));
    }

    // Runs after every test, so a fault noted while dialogs were being scripted fails even a test
    // that doesn't look for one.
    void TearDown() override { EXPECT_TRUE(Headless().scriptFaults.empty()); }

    void Write(const std::string& name, const std::string& bytes) {
        WriteFileBytes(folder / "old" / name, bytes);
    }

    // Every old file's bytes, by name.
    std::map<std::string, std::string> OldFiles() const {
        // The map sorts by name, so two listings compare equal whatever order the directory is
        // read in. A folder is entered under a fixed word because it has no bytes to read.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "old")) {
            files[entry.path().filename().string()] =
                entry.is_regular_file() ? ReadFileBytes(entry.path()) : "folder";
        }
        return files;
    }

    // Answers the Save As dialogs with the names in the old folder given, first first.
    void NameTheDatabase(const std::vector<std::string>& names) {
        // Answers are used up in order, one for each dialog. A dialog that finds none left counts
        // as cancelled, which the refused-names test relies on.
        for (const std::string& name : names) {
            Headless().fileAnswers.push_back({folder / "old" / name, 1});
        }
    }

    // Only NUMBER.DAT is named; the other four are looked for in its folder, and their names there
    // differ in case.
    int Convert() { return ConvertDatFilesToDatabase(folder / "old" / "NUMBER.DAT"); }

    std::vector<platform::MessageBoxRequest> Boxes() const { return Headless().shownBoxes; }

    TempFolder folder;
};

TEST_F(OldDataConversion, AFolderOfOldFilesBecomesTheOpenDatabaseSavedUnderTheNameChosen) {
    const std::map<std::string, std::string> oldFiles = OldFiles();
    // Set to a value other than 0, so that the check for 0 after the conversion shows the league
    // was really reset.
    CurrentLeague.kind = 3;
    NameTheDatabase({"Converted.db"});

    ASSERT_EQ(Convert(), 1);

    const std::vector<platform::MessageBoxRequest> boxes = Boxes();
    // The wrong player count in NUMBER.DAT brings two boxes, one while loading and a general one
    // at the end.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Unexpected Player Database found\nAdjusting Player Database as "
                             "necessary.");
    EXPECT_EQ(boxes[0].title, "Loading Message");
    EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(boxes[1].text.substr(0, 66),
              "One or more databases used with Quillmont was different than expec");
    EXPECT_EQ(boxes[1].title, "Quillmont - Message");
    ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_FALSE(Headless().shownFileDialogs[0].open);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "Quillmont Database.db");
    EXPECT_EQ(Headless().shownFileDialogs[0].folder, folder.path() / "old");

    EXPECT_EQ(DatabasePath, folder.path() / "old" / "Converted.db");
    // Exactly one file more than before: the new database, with no temporary or companion file
    // left beside it.
    EXPECT_EQ(OldFiles().size(), oldFiles.size() + 1);
    for (const auto& [name, bytes] : oldFiles) {
        EXPECT_EQ(ReadFileBytes(folder / "old" / name), bytes) << name;
    }
    // The count comes from the length of the player file, not from the 12 in NUMBER.DAT.
    EXPECT_EQ(TableCounts.players, kFilePlayers);
    EXPECT_EQ(TableCounts.squads, 2);
    EXPECT_EQ(TableCounts.grounds, 3);
    EXPECT_EQ(TableCounts.records, 2);
    EXPECT_EQ(TableCounts.countries, 5);
    EXPECT_EQ(CurrentLeague.kind, 0);
    EXPECT_TRUE(IsNone16(Current.testIndex));
    EXPECT_STREQ(DbHeader.name, "Converted Quillmont Database");
    EXPECT_EQ(DbHeader.flagA, 1);
    EXPECT_EQ(std::uint32_t(DbHeader.reservedConverted), 1u);

    // The file saved is the database now open.
    const std::string tables = TableSnapshot();
    // Reloading replaces the tables with what was written to disk, so equal snapshots prove that
    // nothing was lost or altered in saving.
    ASSERT_EQ(LoadDatabase(DatabasePath), 1);
    EXPECT_EQ(TableSnapshot(), tables);
}

TEST_F(OldDataConversion, OldPlayersAreWidenedWithTheirCodesAndRolesMadeOver) {
    NameTheDatabase({"Converted.db"});
    ASSERT_EQ(Convert(), 1);
    for (int i = 0; i < kFilePlayers; ++i) {
        SCOPED_TRACE(i);
        const PlayerStructure& player = PlayerTable[i];
        EXPECT_EQ(std::string(player.surname), "Oldhand" + std::to_string(i));
        EXPECT_STREQ(player.initials, "O P");
        EXPECT_EQ(player.scoringRate, kOldPlayers[i].rate);
        EXPECT_EQ(player.bowlingRole, kOldPlayers[i].role);
        EXPECT_EQ(player.bowlingSkill, kOldPlayers[i].stored.bowlingSkill);
        EXPECT_EQ(player.fieldingSkill, 9);
        EXPECT_EQ(player.injuryTests, 1);
        EXPECT_EQ(player.morale, 5);
        EXPECT_EQ(player.battingPosition, 4);
        EXPECT_EQ(player.paceFigure, 7);
        EXPECT_EQ(player.battingRating, 321);
        EXPECT_EQ(player.bowlingRatingHistory[2], 99);
        EXPECT_EQ(int(player.career.batting.runs), 1500 + i);
        // Only player 8, whose wickets pass 32767, has his average recalculated.
        EXPECT_FLOAT_EQ(float(player.career.bowling.average), i == 8 ? 0.5f : 12.5f);
    }
}

TEST_F(OldDataConversion, OldSquadsGroundsAndRecordsTakeTheirPlacesInTheNewRecords) {
    NameTheDatabase({"Converted.db"});
    ASSERT_EQ(Convert(), 1);

    // The second squad is checked rather than the first, since it comes out right only if the
    // records are read in steps of the right size.
    const SquadStructure& squad = SquadTable[1];
    EXPECT_STREQ(squad.name, "Old County");
    EXPECT_STREQ(squad.shortName, "OCY");
    ASSERT_EQ(squad.playerCount, 11);
    EXPECT_EQ(squad.groundCount, 6);
    EXPECT_EQ(squad.players[0], 2);
    EXPECT_EQ(squad.players[10], 12);
    // Old squads have 20 places, so this place has no source in the file and must be filled as
    // empty.
    EXPECT_TRUE(IsNone16(squad.players[20]));
    EXPECT_STREQ(squad.displayNames[10], "Oldhand12");
    EXPECT_EQ(squad.grounds[5], 2);
    EXPECT_EQ(squad.results.played, 9);
    EXPECT_EQ(squad.results.drawn, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(squad.oldFormatTexts)), "first text");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(squad.oldFormatTexts + 80)), "third text");
    EXPECT_TRUE(IsNone16(squad.leagueSlot));

    // A ground whose times and weather were never set plays as a neutral one.
    const GroundStructure& neutral = GroundTable[0];
    EXPECT_STREQ(neutral.name, "Old Meadow");
    EXPECT_EQ(neutral.timesSet, 1);
    EXPECT_EQ(neutral.help.size, 0);
    EXPECT_EQ(neutral.help.fast, 0);
    EXPECT_EQ(neutral.startOfPlay, 1100);
    EXPECT_EQ(neutral.sunset, 2000);
    EXPECT_EQ(neutral.weather.rain, 6);
    EXPECT_EQ(neutral.weather.showerLength, 6);
    EXPECT_EQ(neutral.pitch, 0);
    // Making a ground neutral resets its helps, times, weather and pitch but not its results: the
    // 6 matches played are carried over.
    EXPECT_EQ(neutral.results.played, 6);
    const GroundStructure& kept = GroundTable[2];
    EXPECT_STREQ(kept.name, "Old Park");
    EXPECT_EQ(kept.help.offSpin, 3);
    EXPECT_EQ(kept.help.fast, -1);
    EXPECT_EQ(kept.startOfPlay, 1030);
    EXPECT_EQ(kept.weather.verySunny, 9);
    EXPECT_EQ(kept.bounce, 4);

    const RecordsStructure& row = RecordsTable[1];
    EXPECT_EQ(row.highestInnings.runs, 488);
    EXPECT_EQ(row.highestInnings.wickets, 7);
    EXPECT_EQ(row.highestInnings.holder.squad, 1);
    EXPECT_EQ(row.highestInnings.holder.opposingSquad, 0);
    EXPECT_EQ(row.highestInnings.holder.ground, 2);
    // The old row has only squad, opponent and ground for a holder. The two reserved fields have
    // no old bytes behind them, so the conversion has to supply their values.
    EXPECT_TRUE(IsNone16(row.highestInnings.holder.reservedNone));
    EXPECT_EQ(row.highestInnings.holder.reservedZero, 0);
    const PartnershipRecord& stand = row.partnerships[3];
    EXPECT_EQ(stand.firstBatsman, 3);
    EXPECT_EQ(stand.runs, 201);
    EXPECT_EQ(stand.holder.squad, 0);
    EXPECT_EQ(stand.holder.ground, 1);
    // The third-wicket stand was left as 0xFF bytes, and it must arrive as an empty record rather
    // than as player 65535 with runs.
    EXPECT_TRUE(IsNone16(row.partnerships[2].firstBatsman));
    EXPECT_EQ(row.mostPointsSeries.player, 6);
    EXPECT_EQ(int(row.mostPointsSeries.stats.points), 2400);
    EXPECT_EQ(row.mostPointsSeries.holder.squad, 1);
    EXPECT_TRUE(IsNone16(row.mostPointsSeries.holder.ground));
}

// Each case spoils one file, converts and puts the file back. A file that is absent gives a "No
// ... found" message, while one that is present but unusable gives an "Error loading" message. The
// squad "Far Off" has players 5 to 15, beyond the last player in the file, 13.
TEST_F(OldDataConversion, AMissingOrDamagedFileStopsTheConversionWithItsMessageAndChangesNothing) {
    const struct {
        const char* file;
        std::string bytes; // empty: the file is taken away; "/": a folder in its place
        const char* message;
    } cases[] = {
        {"NUMBER.DAT", "", "No Number Data found."},
        {"NUMBER.DAT", std::string(6, '\0'), "Error loading Number Data."},
        {"NUMBER.DAT", NumberDat(-1, 2, 3, 2), "Error loading Number Data."},
        {"player.dat", "", "No Player Data found."},
        {"player.dat", "/", "Error loading Player Data."},
        {"Squad.Dat", "", "No Squad Data found."},
        {"Squad.Dat",
         OldSquadBytes("Old Borough", "OBR", 0, 12) + OldSquadBytes("Far Off", "FAR", 5, 11),
         "Error loading Squad Data."},
        {"GROUND.dat", "", "No Ground Data found."},
        {"record.DAT", "/", "Error loading Record Data."},
    };
    const std::string before = WholeDatabaseSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::filesystem::path path = folder / "old" / c.file;
        const std::string kept = ReadFileBytes(path);
        // The old file has to go first, because a folder can't be created under a name already in
        // use.
        std::filesystem::remove(path);
        if (c.bytes == "/") {
            std::filesystem::create_directory(path);
        } else if (!c.bytes.empty()) {
            WriteFileBytes(path, c.bytes);
        }
        Headless().shownBoxes.clear();
        NameTheDatabase({"Converted.db"});

        EXPECT_EQ(Convert(), 0);

        // Only the last box is compared, since the notice about the player count may come before
        // the error.
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, c.message);
        EXPECT_EQ(Boxes().back().title, "Loading Error");
        EXPECT_EQ(WholeDatabaseSnapshot(), before);
        // The failure has to come before a name is asked for, so the Save As dialog must not
        // appear in any of the cases.
        EXPECT_TRUE(Headless().shownFileDialogs.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "old" / "Converted.db"));
        // The answer queued above was not used. Left in place, it would pile up with those of the
        // following cases.
        Headless().fileAnswers.clear();
        // Clears away the damaged file or the empty folder before the original is written back;
        // std::filesystem::remove does nothing if the path is already gone.
        std::filesystem::remove(path);
        WriteFileBytes(path, kept);
    }
}

// The record file is the one that may be absent. The number of rows then comes from NUMBER.DAT,
// here 20, and each starts empty. The player count is also corrected to 14, so no box appears.
TEST_F(OldDataConversion, WithoutRecordFileTheRecordsStartEmptyAndNothingIsToldOfMatchingFiles) {
    std::filesystem::remove(folder / "old" / "record.DAT");
    Write("NUMBER.DAT", NumberDat(kFilePlayers, 2, 3, 20));
    NameTheDatabase({"Converted.db"});

    ASSERT_EQ(Convert(), 1);

    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TableCounts.records, 20);
    EXPECT_TRUE(IsNone16(RecordsTable[19].highestInnings.runs));
}

// Each refused name brings a message and then the dialog again. "gone/Converted.db" passes the
// name check but fails at creation, because that folder doesn't exist.
TEST_F(OldDataConversion, NamesThatWouldReplaceAnOldFileAreRefusedAndNoNameLeavesAllAsItWas) {
    const std::map<std::string, std::string> oldFiles = OldFiles();
    const std::string before = WholeDatabaseSnapshot();
    // The position of "Number.db" would be "Number.dat", that is NUMBER.DAT whatever its case.
    NameTheDatabase({"NUMBER.DAT", "Number.db", "player.db", "gone/Converted.db"});

    EXPECT_EQ(Convert(), 0);

    // Four names are answered, and the fifth dialog finds no answer and ends the conversion.
    EXPECT_EQ(Headless().shownFileDialogs.size(), 5u);
    std::vector<std::string> texts;
    for (const platform::MessageBoxRequest& box : Boxes()) {
        texts.push_back(box.text);
    }
    // Two boxes come from loading, three from refused names and one from the failed creation. The
    // count is asserted because the lines below index up to 5.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[2], "NUMBER.DAT would take the place of one of the old data files, which are "
                        "kept as they are.  Please choose another name.");
    EXPECT_EQ(texts[3].substr(0, 9), "Number.db");
    EXPECT_EQ(texts[4].substr(0, 9), "player.db");
    EXPECT_EQ(texts[5], "Database file could not be created.");
    EXPECT_EQ(OldFiles(), oldFiles);
    // By the time a name is asked for, the old files have been read, so giving up must bring back
    // the database that was open before.
    EXPECT_EQ(WholeDatabaseSnapshot(), before);
}

// Menu item 1904 decides whether command 1004 may run: while it is disabled the command shows one
// message and opens no file dialog.
TEST_F(OldDataConversion, TheCommandWaitsForNoSeriesOrLeagueToBeInPlay) {
    platform::EnableMenuItem(1904, false);
    DispatchMenuCommand(1004, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              "An old database can be converted only while no series or league is in play.");
    EXPECT_TRUE(Headless().shownFileDialogs.empty());

    // Once it may, the old files are converted and the new database's menus follow.
    platform::EnableMenuItem(1904, true);
    // Enabled beforehand, so that finding it greyed at the end proves the conversion refreshed the
    // menus.
    platform::EnableMenuItem(1205, true);
    // This answer goes in before the database name because the Open dialog for NUMBER.DAT appears
    // first and the Save As dialog second.
    Headless().fileAnswers.push_back({folder / "old" / "NUMBER.DAT", 1});
    NameTheDatabase({"Converted.db"});
    DispatchMenuCommand(1004, 0);
    ASSERT_EQ(Headless().shownFileDialogs.size(), 2u);
    EXPECT_TRUE(Headless().shownFileDialogs[0].open);
    EXPECT_EQ(Headless().shownFileDialogs[0].fileName, "NUMBER.DAT");
    EXPECT_EQ(DatabasePath, folder.path() / "old" / "Converted.db");
    EXPECT_EQ(platform::MenuItemStateOf(1205), platform::MenuItemState::Greyed);
}

} // namespace
