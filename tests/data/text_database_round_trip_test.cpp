// Writing a text database and reading it back: the fields as written and as stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_database_modes.h"
#include "data/text_database_reader.h"
#include "data/text_database_writer.h"
#include "data/text_field.h"
#include "data/text_import.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks that a database written as text reads back into the same tables, and that single fields
// have the expected form in both directions. The tests share global tables: MakeTables rebuilds
// them, ImportText or ImportDatabaseText fills them, and WriteDatabaseText writes the records
// whose export marks allow it. A round trip imports the small database, writes it, rebuilds the
// tables, imports the result and compares texts or snapshots. Marks must be set before writing;
// WrittenText marks everything, so tests that leave records unmarked call WriteDatabaseText
// themselves. Refusals are checked through the message boxes that Headless() records.
const NumberStructure kCounts{30, 4, 10, 5, 3, 0, 0};

// Leaves 21 players, 6 grounds and 1 squad, whatever kCounts asked for, since REPLACE takes these
// counts from the text. A failed ASSERT here ends this helper but not the test that called it.
void ImportSmallDatabase() {
    MakeTables(kCounts);
    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportReplace), 1);
}

// Writes every record and returns the file's text.
std::string WrittenText(const TempFolder& folder, const char* name = "Data.txt") {
    // Marking comes first because the writer passes over unmarked records; marks a test has set
    // beforehand are replaced. The check is an EXPECT, as ASSERT needs a function returning void.
    MarkEverythingForExport();
    EXPECT_EQ(WriteDatabaseText(folder / name), 1);
    return ReadFileBytes(folder / name);
}

// The written line of the record with the id given in the section given; empty when none.
std::string WrittenLine(const std::string& text, const std::string& section, int id) {
    // The header is sought with a line end on both sides, so one on the very first line of the
    // text would not be found.
    const std::size_t begin = text.find("\n" + section + "\n");
    const std::size_t end = text.find("\n[", begin + 1);
    // The id is sought as a line end, the number and a colon, so 1 does not match inside 11 or 21.
    // The search runs on past the section, hence the comparison with end: a hit in a later section
    // counts as none. In the last section end is npos.
    const std::size_t start = text.find(std::string("\n").append(std::to_string(id)) + ":", begin);
    if (begin == std::string::npos || start >= end) {
        return "";
    }
    return text.substr(start + 1, text.find('\n', start + 1) - start - 1);
}

TEST(TextDatabaseRoundTrip, WrittenImportedAndWrittenAgainIsIdentical) {
    TempFolder folder;
    ImportSmallDatabase();
    const std::string first = WrittenText(folder, "First.txt");

    MakeTables(kCounts);
    ASSERT_EQ(ImportText(first, kImportReplace), 1);

    EXPECT_EQ(WrittenText(folder, "Second.txt"), first);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST(TextDatabaseRoundTrip, AddIntoEmptyTablesGivesTheSameRecordsRenumbered) {
    TempFolder folder;
    ImportSmallDatabase();
    FreePlayerSlot(20);
    const std::string withGap = WrittenText(folder);
    EXPECT_EQ(WrittenLine(withGap, "[Players]", 20), "");

    // With no players, squads or grounds there is no slot to reuse, so ADD numbers from 0: the
    // file's player 19 lands in slot 19 and the squad's twelfth player is still 11.
    MakeTables(NumberStructure{0, 0, 0, 5, 3, 0, 0});
    ASSERT_EQ(ImportText(withGap, kImportAdd), 1);

    EXPECT_EQ(TableCounts.players, 20);
    EXPECT_STREQ(PlayerTable[19].surname, "Tarrowby");
    EXPECT_EQ(SquadTable[0].players[11], 11);
}

TEST(TextDatabaseRoundTrip, AWholeDatabaseReimportsInOverwriteMode) {
    TempFolder folder;
    ImportSmallDatabase();
    PlayerTable[17].battingSkill = 60;
    const std::string text = WrittenText(folder);
    EXPECT_EQ(WrittenLine(text, "[Players]", 17).substr(0, 15), "17:Rushmere,W,6");
    PlayerTable[17].battingSkill = 1;
    const std::string before = TableSnapshot();

    ASSERT_EQ(ImportText(text, kImportOverwrite), 1);

    EXPECT_EQ(PlayerTable[17].battingSkill, 60);
    // Putting the one changed field back makes the snapshots comparable: a difference left over
    // would be something OVERWRITE touched besides this skill.
    PlayerTable[17].battingSkill = 1;
    EXPECT_EQ(TableSnapshot(), before);
}

TEST(TextDatabaseRoundTrip, ASubsetIsNumberedFromZeroAndReadsBackTheSameInAnyDatabase) {
    TempFolder folder;
    MakeTables(kCounts);
    ASSERT_EQ(ImportText(kSmallDatabaseText +
                             "1:Visitors,VIS,Players,9,10,11,12,13,14,15,16,17,18,19,20,"
                             "Grounds,2,3,4,5,3,2\n",
                         kImportReplace),
              1);
    // A mark of 65535 keeps a record out of the file and 0 lets it in, so everything is shut out
    // first, then the second squad with its players and grounds is let in.
    PlayerExportMarks.assign(std::size_t(TableCounts.players), 65535);
    GroundExportMarks.assign(std::size_t(TableCounts.grounds), 65535);
    SquadExportMarks.assign(std::size_t(TableCounts.squads), 65535);
    SquadExportMarks[1] = 0;
    for (int i = 9; i <= 20; ++i) {
        PlayerExportMarks[std::size_t(i)] = 0;
    }
    for (int i = 2; i <= 5; ++i) {
        GroundExportMarks[std::size_t(i)] = 0;
    }
    ASSERT_EQ(WriteDatabaseText(folder / "Visitors.txt"), 1);
    const std::string subset = ReadFileBytes(folder / "Visitors.txt");

    EXPECT_EQ(WrittenLine(subset, "[Players]", 0).substr(0, 10), "0:Jessamy,");
    EXPECT_EQ(WrittenLine(subset, "[Players]", 11).substr(0, 13), "11:Ulverdine,");
    EXPECT_EQ(WrittenLine(subset, "[Players]", 12), "");
    EXPECT_EQ(WrittenLine(subset, "[Grounds]", 0).substr(0, 14), "0:South Brink,");
    EXPECT_EQ(WrittenLine(subset, "[Grounds]", 3).substr(0, 16), "3:Lower Fenning,");
    // Players 9 to 20 become 0 to 11, as the nine before them are not written. Grounds lose 2 in
    // the same way, so 2,3,4,5,3,2 becomes 0,1,2,3,1,0, repeats included.
    EXPECT_EQ(WrittenLine(subset, "[Squads]", 0),
              "0:Visitors,VIS,Players,0,1,2,3,4,5,6,7,8,9,10,11,Grounds,0,1,2,3,1,0");

    // Read into a database of its own, it is written back as it was.
    MakeTables(kCounts);
    ASSERT_EQ(ImportText(subset, kImportReplace), 1);
    EXPECT_EQ(WrittenText(folder, "Again.txt"), subset);

    // Added to a database that holds other records, the squad has the players and grounds read.
    ImportSmallDatabase();
    ASSERT_EQ(ImportText(subset, kImportAdd), 1);
    ASSERT_EQ(TableCounts.squads, 2);
    // The table already held 21 players and 6 grounds, so the file's id 0 is another record here.
    // The squad's entries are followed to the names, which must hold wherever the import put the
    // records.
    const SquadStructure& visitors = SquadTable[1];
    EXPECT_STREQ(PlayerTable[visitors.players[0]].surname, "Jessamy");
    EXPECT_STREQ(PlayerTable[visitors.players[11]].surname, "Ulverdine");
    EXPECT_STREQ(GroundTable[visitors.grounds[0]].name, "South Brink");
    EXPECT_STREQ(GroundTable[visitors.grounds[5]].name, "South Brink");
    EXPECT_STREQ(GroundTable[visitors.grounds[3]].name, "Lower Fenning");
}

TEST(TextDatabaseRoundTrip, CrLfLineEndsReadAsLf) {
    TempFolder folder;
    std::string crlf;
    for (char c : kSmallDatabaseText) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    WriteFileBytes(folder / "Windows.txt", crlf);
    ImportSmallDatabase();
    const std::string fromLf = TableSnapshot();

    MakeTables(kCounts);
    // ImportDatabaseText takes a path and no mode, so the mode is set through the global first.
    ImportMode = kImportReplace;
    ASSERT_EQ(ImportDatabaseText(folder / "Windows.txt"), 1);

    EXPECT_EQ(TableSnapshot(), fromLf);
}

TEST(TextDatabaseRoundTrip, AByteOrderMarkAtTheStartIsPassedOver) {
    TempFolder folder;
    ImportSmallDatabase();
    const std::string withoutMark = TableSnapshot();
    const std::string mark = "\xEF\xBB\xBF";
    // The mark goes before the full text and before the text cut to start at its first bracket. In
    // the second case a mark that was not skipped would become part of a section header's line.
    const std::string texts[] = {mark + kSmallDatabaseText,
                                 mark + kSmallDatabaseText.substr(kSmallDatabaseText.find('['))};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        WriteFileBytes(folder / "Marked.txt", text);
        MakeTables(kCounts);
        ImportMode = kImportReplace;
        ASSERT_EQ(ImportDatabaseText(folder / "Marked.txt"), 1);
        EXPECT_EQ(TableSnapshot(), withoutMark);
    }
}

// The fields a player's line holds, as stored.
std::string PlayerFields(const PlayerStructure& p) {
    return std::string(TextOfField(p.surname)) + "|" + std::string(TextOfField(p.initials)) + "|" +
           std::to_string(p.battingClass) + "|" + std::to_string(p.battingPosition) + "|" +
           std::to_string(p.battingSkill) + "|" + std::to_string(p.scoringRate) + "|" +
           std::to_string(p.bowlingType) + "|" + std::to_string(p.bowlingRole) + "|" +
           std::to_string(p.bowlingSkill) + "|" + std::to_string(p.fieldingType) + "|" +
           std::to_string(p.fieldingSkill);
}

// The fields a ground's line holds, as stored.
std::string GroundFields(const GroundStructure& g) {
    const WeatherWeights& w = g.weather;
    std::string text = std::string(TextOfField(g.name));
    // Goes in the order of the written line. Of the helps it takes offSpin, medium, fast and size,
    // the ones the line holds; the reader derives the others. The int casts give the braced list a
    // single type.
    for (int value :
         {int(g.help.offSpin), int(g.help.medium), int(g.help.fast), int(g.help.size), int(g.pitch),
          int(g.bounce), int(g.startOfPlay), int(g.sunset), int(w.changeability),
          int(w.showerLength), int(w.rain), int(w.badLight), int(w.veryOvercast), int(w.overcast),
          int(w.cloudy), int(w.partlyCloudy), int(w.fine), int(w.sunny), int(w.verySunny)}) {
        text += "|" + std::to_string(value);
    }
    return text;
}

struct WrittenPlayer {
    const char* name;
    PlayerStructure fields; // names, class, rate, types, role and skills only
    const char* line;
};

// Starts from a zeroed record, so fields without an argument are 0. The arguments stand in another
// order than the written line: position and the three skills come last.
PlayerStructure Player(const char* initials, int battingClass, int rate, int bowlingType, int role,
                       int fieldingType, int position, int bat, int bowl, int field) {
    PlayerStructure player{};
    SetTextField(player.surname, "Quenby");
    SetTextField(player.initials, initials);
    player.battingClass = std::uint8_t(battingClass);
    player.scoringRate = std::uint8_t(rate);
    player.bowlingType = std::int8_t(bowlingType);
    player.bowlingRole = std::uint8_t(role);
    player.fieldingType = std::uint8_t(fieldingType);
    player.battingPosition = std::uint8_t(position);
    player.battingSkill = std::uint8_t(bat);
    player.bowlingSkill = std::uint8_t(bowl);
    player.fieldingSkill = std::uint8_t(field);
    return player;
}

void PrintTo(const WrittenPlayer& player, std::ostream* out) {
    *out << player.name;
}

// The class word is written where the position fits it, as class 2 at position 3 gives SPECIALIST,
// and otherwise the position number, as class 2 at position 6 gives 6. Fielding skill is written
// times three, 5 as 15 and 9 as 27. A keeper, bowling type -1, has bowlingSkill written in the
// fielding column and 0 as bowling skill, so 39 moves across. Rate 0 gives GRAFTER, empty initials
// a blank, and a role or type without a word of its own UNDEFINED or NONE.
const WrittenPlayer kWrittenPlayers[] = {
    {"RateZeroAsGrafter", Player("A", 1, 0, 0, 1, 2, 1, 40, 0, 5),
     "0:Quenby,A,40,GRAFTER,OPENER,0,NEVER,NONE,15,NORMAL"},
    {"RateAsNumber", Player("A", 1, 35, 0, 1, 2, 1, 40, 0, 5),
     "0:Quenby,A,40,35,OPENER,0,NEVER,NONE,15,NORMAL"},
    {"Specialist", Player("A", 2, 45, 1, 8, 4, 3, 50, 12, 8),
     "0:Quenby,A,50,45,SPECIALIST,12,OCCASIONAL,OFFSPIN,24,SLIP"},
    {"AllRounder", Player("A", 4, 50, 16, 64, 8, 6, 35, 33, 9),
     "0:Quenby,A,35,50,ALLROUNDER,33,MAIN,MEDIUMFAST,27,SPECIALIST"},
    {"LateOrder", Player("A", 8, 40, 4, 16, 1, 8, 20, 30, 2),
     "0:Quenby,A,20,40,LATEORDER,30,SUPPORT,SLOW,6,POOR"},
    {"TailEnder", Player("A", 16, 65, 64, 128, 1, 10, 8, 45, 3),
     "0:Quenby,A,8,65,TAILENDER,45,NEWBALL,FAST,9,POOR"},
    {"PositionNotMatchingClass", Player("A", 2, 50, 2, 4, 2, 6, 40, 10, 5),
     "0:Quenby,A,40,50,6,10,VERY_OCCASIONAL,LEGSPIN,15,NORMAL"},
    {"KeeperSkills", Player("A", 8, 50, -1, 1, 16, 7, 30, 39, 13),
     "0:Quenby,A,30,50,7,0,NEVER,KEEPER,39,KEEPER"},
    {"UnknownRoleAndType", Player("A", 1, 40, 3, 32, 2, 1, 40, 0, 5),
     "0:Quenby,A,40,40,OPENER,0,UNDEFINED,NONE,15,NORMAL"},
    {"NoInitials", Player("", 1, 40, 32, 2, 2, 1, 40, 40, 5),
     "0:Quenby, ,40,40,OPENER,40,UNDEFINED,FASTMEDIUM,15,NORMAL"},
};

// Sweeps value ranges through a write and a read, with 341 players and 14 grounds. The values are
// chosen so that what the reader derives, such as the class from a position number, agrees with
// what was stored.
TEST(TextDatabaseRoundTrip, EveryValueTheEditorsAndTheImportAcceptIsReadBackAsWritten) {
    std::vector<PlayerStructure> players;
    for (int keeping = 1; keeping <= 50; ++keeping) {
        // A keeper's fielding skill is not in the line; the reader takes a third of the keeping
        // skill, 40 giving 13, so the record must hold keeping / 3 to come back unchanged.
        players.push_back(Player("K", 8, 50, -1, 1, 16, 7, 30, keeping, keeping / 3));
    }
    for (int fieldingType : {1, 2, 4, 8}) {
        for (int fielding = 0; fielding <= 9; ++fielding) {
            players.push_back(Player("F", 2, 40, 0, 1, fieldingType, 4, 40, 0, fielding));
        }
    }
    for (int bowling = 0; bowling <= 70; ++bowling) {
        players.push_back(Player("B", 16, 40, 64, 128, 1, 10, 10, bowling, 2));
    }
    // Rate 0 could not join this sweep: it is written as GRAFTER, which reads back as 35.
    for (int rate = 10; rate <= 120; ++rate) {
        players.push_back(Player("R", 1, rate, 0, 1, 2, 1, 100, 0, 5));
    }
    for (int position = 1; position <= 11; ++position) {
        // A position written as a number carries no class, so the reader picks one: 2 gives 1, 6
        // gives 2, 7 gives 8 and 10 gives 16. The classes here must follow the same split, or the
        // comparison fails.
        const int battingClass = position <= 2 ? 1 : position <= 6 ? 2 : position <= 9 ? 8 : 16;
        players.push_back(Player("P", battingClass, 45, 0, 1, 2, position, 1, 0, 5));
    }
    // An all-rounder at 6 keeps class 4 because the word ALLROUNDER is written; the number 6 would
    // read back as class 2.
    players.push_back(Player("P", 4, 45, 0, 1, 2, 6, 1, 0, 5));
    // Role 32 could not be listed: it is written UNDEFINED, as 2 is, and that word reads back as
    // 2. Type 0 is written NONE, for which the reader stores skill 0 even from an x, so it is
    // paired with 0.
    for (int role : {128, 64, 16, 8, 4, 1, 2}) {
        for (int type : {0, 1, 2, 4, 8, 16, 32, 64}) {
            players.push_back(Player("T", 2, 45, type, role, 2, 3, 1, type == 0 ? 0 : 35, 5));
        }
    }
    players.push_back(Player("", 2, 45, -1, 1, 4, 3, 1, 20, 6)); // keeps wicket but fields at slip

    std::vector<GroundStructure> grounds;
    auto ground = [&](int spin, int medium, int fast, int size, int pitch, int start, int sunset,
                      int weight) {
        GroundStructure g{};
        InitGroundStructure(g, int(grounds.size()) + 1);
        g.help.offSpin = std::int8_t(spin);
        g.help.medium = std::int8_t(medium);
        g.help.fast = std::int8_t(fast);
        g.help.size = std::int8_t(size);
        g.pitch = std::uint8_t(pitch);
        g.bounce = std::uint8_t(4 - pitch);
        g.startOfPlay = std::uint16_t(start);
        g.sunset = std::uint16_t(sunset);
        WeatherWeights& w = g.weather;
        std::uint8_t* const weights[] = {
            &w.verySunny,    &w.sunny,    &w.fine, &w.partlyCloudy,  &w.cloudy,      &w.overcast,
            &w.veryOvercast, &w.badLight, &w.rain, &w.changeability, &w.showerLength};
        // Eleven consecutive steps modulo 12 give values from 1 to 12 with no repeat inside one
        // ground, so two weights swapped on the way would show. With weight 10 the first three are
        // 11, 12 and 1.
        for (int i = 0; i < 11; ++i) {
            *weights[i] = std::uint8_t(1 + (weight + i) % 12);
        }
        grounds.push_back(g);
    };
    for (int help = -5; help <= 5; ++help) {
        ground(help, -help, help / 2, help % 4, (help + 5) % 5, 800, 1600, help + 5);
    }
    ground(0, 0, 0, 0, 0, 1559, 2330, 0);
    ground(0, 0, 0, 0, 0, 930, 1630, 0);
    ground(0, 0, 0, 0, 0, 1000, 2329, 0);

    TempFolder folder;
    MakeTables(
        NumberStructure{std::int16_t(players.size()), 0, std::int16_t(grounds.size()), 5, 3, 0, 0});
    std::copy(players.begin(), players.end(), PlayerTable);
    std::copy(grounds.begin(), grounds.end(), GroundTable);
    const std::string written = WrittenText(folder, "First.txt");
    std::vector<std::string> before;
    for (int i = 0; i < TableCounts.players; ++i) {
        before.push_back(PlayerFields(PlayerTable[i]));
    }
    for (int i = 0; i < TableCounts.grounds; ++i) {
        before.push_back(GroundFields(GroundTable[i]));
    }

    // These tables start with 30 players and 10 grounds, fewer than the file's 341 and 14, so the
    // import must also make room.
    MakeTables(kCounts);
    ASSERT_EQ(ImportText(written, kImportReplace), 1)
        << (Headless().shownBoxes.empty() ? "" : Headless().shownBoxes[0].text);

    std::vector<std::string> after;
    for (int i = 0; i < TableCounts.players; ++i) {
        after.push_back(PlayerFields(PlayerTable[i]));
    }
    for (int i = 0; i < TableCounts.grounds; ++i) {
        after.push_back(GroundFields(GroundTable[i]));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(WrittenText(folder, "Second.txt"), written);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

class PlayerWriting : public ::testing::TestWithParam<WrittenPlayer> {};

// The database has one player and no squads or grounds, so the line sought has id 0. The whole
// record is assigned, which leaves fields the case does not set at 0.
TEST_P(PlayerWriting, WritesEachFieldAsTheFormatAsks) {
    TempFolder folder;
    MakeTables(NumberStructure{1, 0, 0, 5, 3, 0, 0});
    PlayerTable[0] = GetParam().fields;

    EXPECT_EQ(WrittenLine(WrittenText(folder), "[Players]", 0), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Fields, PlayerWriting, ::testing::ValuesIn(kWrittenPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadPlayer {
    const char* name;
    const char* fields; // after "0:Arvelin,"
    int battingClass;
    int position;
    int rate;
    int bowlingType;
    int role;
    int bowlingSkill;
    int fieldingType;
    int fieldingSkill;
    const char* initials;
};

void PrintTo(const ReadPlayer& player, std::ostream* out) {
    *out << player.name;
}

// The rate words read as 35, 45, 55 and 65. Fielding skill is divided by three, 21 giving 7, but a
// keeper's 40 goes whole to bowlingSkill and a third of it, 13, to fieldingSkill. With two
// fielding words the later decides, so SLIP SPECIALIST gives 8. An unknown role is stored as 2, a
// skill of x with type NONE as 0, and initials starting with a blank as empty.
const ReadPlayer kReadPlayers[] = {
    {"Grafter", "A B,45,GRAFTER,OPENER,0,NEVER,NONE,15,NORMAL", 1, 1, 35, 0, 1, 0, 2, 5, "A B"},
    {"Strokeplayer", "A B,45,STROKEPLAYER,OPENER,0,NEVER,NONE,15,NORMAL", 1, 1, 45, 0, 1, 0, 2, 5,
     "A B"},
    {"Aggressive", "A B,45,AGGRESSIVE,OPENER,0,NEVER,NONE,15,NORMAL", 1, 1, 55, 0, 1, 0, 2, 5,
     "A B"},
    {"Slogger", "A B,45,SLOGGER,OPENER,0,NEVER,NONE,15,NORMAL", 1, 1, 65, 0, 1, 0, 2, 5, "A B"},
    {"PositionTwo", "A B,45,77,2,0,NEVER,NONE,15,NORMAL", 1, 2, 77, 0, 1, 0, 2, 5, "A B"},
    {"PositionSix", "A B,45,50,6,0,NEVER,NONE,15,NORMAL", 2, 6, 50, 0, 1, 0, 2, 5, "A B"},
    {"PositionSeven", "A B,45,50,7,0,NEVER,NONE,15,NORMAL", 8, 7, 50, 0, 1, 0, 2, 5, "A B"},
    {"PositionTen", "A B,45,50,10,0,NEVER,NONE,15,NORMAL", 16, 10, 50, 0, 1, 0, 2, 5, "A B"},
    {"KeywordsInAnyCase", "A B,45,50,allRounder,30,Main,mediumFast,21,slip", 4, 6, 50, 16, 64, 30,
     4, 7, "A B"},
    {"KeeperFieldSkill40", "A B,45,50,7,0,NEVER,KEEPER,40,KEEPER", 8, 7, 50, -1, 1, 40, 16, 13,
     "A B"},
    {"LaterFieldTypeWins", "A B,45,50,3,0,NEVER,NONE,27,SLIP SPECIALIST", 2, 3, 50, 0, 1, 0, 8, 9,
     "A B"},
    {"UnknownRoleIsUndefined", "A B,45,50,3,20,SOMETIMES,SLOW,15,NORMAL", 2, 3, 50, 4, 2, 20, 2, 5,
     "A B"},
    {"NonBowlerSkillNotChecked", "A B,45,50,3,x,NEVER,NONE,15,NORMAL", 2, 3, 50, 0, 1, 0, 2, 5,
     "A B"},
    {"InitialsAfterBlankAreNone", " J,45,50,3,0,NEVER,NONE,15,NORMAL", 2, 3, 50, 0, 1, 0, 2, 5, ""},
};

class PlayerReading : public ::testing::TestWithParam<ReadPlayer> {};

TEST_P(PlayerReading, StoresEachFieldAsTheFormatAsks) {
    const ReadPlayer& expected = GetParam();
    MakeTables(kCounts);
    const std::string text =
        Replaced(kSmallDatabaseText, "0:Arvelin,A B,45,GRAFTER,OPENER,0,NEVER,NONE,15,NORMAL",
                 std::string("0:Arvelin,") + expected.fields);

    ASSERT_EQ(ImportText(text, kImportReplace), 1);

    const PlayerStructure& player = PlayerTable[0];
    EXPECT_STREQ(player.initials, expected.initials);
    EXPECT_EQ(player.battingSkill, 45);
    EXPECT_EQ(player.battingClass, expected.battingClass);
    EXPECT_EQ(player.battingPosition, expected.position);
    EXPECT_EQ(player.scoringRate, expected.rate);
    EXPECT_EQ(player.bowlingType, expected.bowlingType);
    EXPECT_EQ(player.bowlingRole, expected.role);
    EXPECT_EQ(player.bowlingSkill, expected.bowlingSkill);
    EXPECT_EQ(player.fieldingType, expected.fieldingType);
    EXPECT_EQ(player.fieldingSkill, expected.fieldingSkill);
}

INSTANTIATE_TEST_SUITE_P(Fields, PlayerReading, ::testing::ValuesIn(kReadPlayers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GroundReading, DerivesTheOtherHelpsTruncatingTowardZero) {
    MakeTables(kCounts);
    // The line gives offSpin -3, medium 0, fast -2 and size 1. The other four are derived: legSpin
    // -2 and slow -1 lie between -3 and 0, mediumFast 0 and fastMedium -1 between 0 and -2.
    // Negative inputs matter here, as truncating toward zero and rounding down differ below zero.
    const std::string text = Replaced(kSmallDatabaseText, "1:East Mallow,3,-1,-2,1,1,0,",
                                      "1:East Mallow,-3,0,-2,1,1,0,");

    ASSERT_EQ(ImportText(text, kImportReplace), 1);

    const GroundHelp& mallow = GroundTable[1].help;
    EXPECT_EQ(mallow.offSpin, -3);
    EXPECT_EQ(mallow.legSpin, -2);
    EXPECT_EQ(mallow.slow, -1);
    EXPECT_EQ(mallow.medium, 0);
    EXPECT_EQ(mallow.mediumFast, 0);
    EXPECT_EQ(mallow.fastMedium, -1);
    EXPECT_EQ(mallow.fast, -2);
    EXPECT_EQ(mallow.size, 1);
    const GroundHelp& upper = GroundTable[4].help;
    EXPECT_EQ(upper.legSpin, 5);
    EXPECT_EQ(upper.slow, 0);
    EXPECT_EQ(upper.mediumFast, -5);
    EXPECT_EQ(upper.fastMedium, -5);
    const WeatherWeights& weather = GroundTable[1].weather;
    const int weights[] = {weather.changeability, weather.showerLength, weather.rain,
                           weather.badLight,      weather.veryOvercast, weather.overcast,
                           weather.cloudy,        weather.partlyCloudy, weather.fine,
                           weather.sunny,         weather.verySunny};
    const int written[] = {3, 4, 2, 2, 1, 2, 3, 5, 8, 10, 12};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(weights[i], written[i]) << i;
    }
    EXPECT_EQ(GroundTable[1].startOfPlay, 1000);
    EXPECT_EQ(GroundTable[1].sunset, 1800);
    EXPECT_EQ(GroundTable[1].pitch, 1);
    EXPECT_EQ(GroundTable[1].bounce, 0);
    EXPECT_EQ(GroundTable[1].timesSet, 1);
}

TEST(TextDatabaseWriting, SkipsUnmarkedAndUnusedRecordsAndTheirIdsInSquads) {
    TempFolder folder;
    ImportSmallDatabase();
    MarkEverythingForExport();
    // Set after MarkEverythingForExport, which would undo it, and followed by a direct
    // WriteDatabaseText because WrittenText marks everything again. Player 2 and ground 3 stay out
    // by their marks, player 4 by its freed slot.
    PlayerExportMarks[2] = 65535;
    GroundExportMarks[3] = 65535;
    FreePlayerSlot(4);

    ASSERT_EQ(WriteDatabaseText(folder / "Data.txt"), 1);

    const std::string text = ReadFileBytes(folder / "Data.txt");
    EXPECT_EQ(text.find("Corrimond"), std::string::npos);
    EXPECT_EQ(text.find("Eldquist"), std::string::npos);
    EXPECT_EQ(text.find("West Harrow Oval"), std::string::npos);
    EXPECT_EQ(WrittenLine(text, "[Players]", 2).substr(0, 11), "2:Dunvarre,");
    EXPECT_EQ(WrittenLine(text, "[Players]", 3).substr(0, 11), "3:Farnholm,");
    EXPECT_EQ(WrittenLine(text, "[Players]", 18).substr(0, 13), "18:Ulverdine,");
    EXPECT_EQ(WrittenLine(text, "[Players]", 19), "");
    // Two of the squad's twelve players and one of its six grounds are not written, so the lists
    // shrink to ten and five and are renumbered without gaps.
    EXPECT_EQ(WrittenLine(text, "[Squads]", 0),
              "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,Grounds,0,1,2,3,4");
    EXPECT_EQ(WrittenLine(text, "[Grounds]", 1),
              "1:East Mallow,3,-1,-2,1,1,0,1000,1800,3,4,2,2,1,2,3,5,8,10,12");
    EXPECT_EQ(WrittenLine(text, "[Grounds]", 3).substr(0, 16), "3:Upper Fenning,");
}

TEST(TextDatabaseWriting, RefusesAPlayerWithoutAFieldingTypeAndKeepsTheOldFile) {
    TempFolder folder;
    WriteFileBytes(folder / "Data.txt", "old contents");
    ImportSmallDatabase();
    // 3 is none of the fielding types the writer has a word for, which are 1, 2, 4, 8 and 16.
    PlayerTable[3].fieldingType = 3;
    MarkEverythingForExport();

    EXPECT_EQ(WriteDatabaseText(folder / "Data.txt"), 0);

    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "E F Dunvarre has no defined Fielding Type.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Database Error");
    EXPECT_EQ(ReadFileBytes(folder / "Data.txt"), "old contents");
}

TEST(TextDatabaseWriting, RefusesANameWithACommaThatWouldSplitItsField) {
    TempFolder folder;
    ImportSmallDatabase();
    // Commas separate the fields, so this name would read back as two fields and shift those after
    // it.
    SetTextField(GroundTable[2].name, "Brink, South");
    MarkEverythingForExport();

    EXPECT_EQ(WriteDatabaseText(folder / "Data.txt"), 0);

    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "The name Brink, South holds a comma or a line end, which a text database cannot "
              "store.");
    EXPECT_FALSE(std::filesystem::exists(folder / "Data.txt"));
}

TEST(TextDatabaseWriting, ThatCannotCreateItsFileSaysSo) {
    TempFolder folder;
    ImportSmallDatabase();
    MarkEverythingForExport();

    // The subfolder does not exist and the writer does not create it, so the file cannot be
    // opened.
    EXPECT_EQ(WriteDatabaseText(folder / "missing" / "Data.txt"), 0);

    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to create data file.");
}

} // namespace
