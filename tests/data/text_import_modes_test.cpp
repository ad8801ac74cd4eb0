// The four import modes: where each record of a text database goes, and what the tables keep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"
#include "data/text_import.h"
#include "data/text_import_mapping.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"

namespace {

// Runs the four import modes against prepared global tables and checks where records land, what
// stays untouched and what a refusal leaves behind. ADD takes free slots, then grows the tables;
// MERGE looks for the name first; OVERWRITE needs the same record under the same id and adds
// nothing; REPLACE rebuilds the tables. A test sets up the tables, changes a few slots or fields,
// imports the small database or an edited copy and compares counts, names or a TableSnapshot. The
// check of a text already reserves slots, which ReleaseImportSlots gives back when the import is
// declined.
const NumberStructure kCounts{30, 4, 10, 5, 3, 0, 0};
constexpr int kFilePlayers = 21;
constexpr int kFileGrounds = 6;

std::string Surname(int slot) {
    return std::string(TextOfField(PlayerTable[slot].surname));
}

std::string GroundName(int slot) {
    return std::string(TextOfField(GroundTable[slot].name));
}

// The tables as the small database imported in REPLACE mode leaves them.
void ImportSmallDatabase() {
    MakeTables(kCounts);
    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportReplace), 1);
}

TEST(AddImport, FillsFreeSlotsFirstThenAddsAfterTheTable) {
    MakeTables(kCounts);
    FreePlayerSlot(3);
    FreePlayerSlot(7);
    FreeGroundSlot(2);
    FreeSquadSlot(1);

    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportAdd), 1);

    EXPECT_TRUE(Headless().shownBoxes.empty());
    // The 21 players fill slots 3 and 7 and 19 new ones, 30 to 48, which makes 49. The 6 grounds
    // fill slot 2 and add five, 10 to 14, which makes 15. The squad takes the freed slot 1, so
    // that count stays.
    EXPECT_EQ(TableCounts.players, kCounts.players + kFilePlayers - 2);
    EXPECT_EQ(TableCounts.grounds, kCounts.grounds + kFileGrounds - 1);
    EXPECT_EQ(TableCounts.squads, kCounts.squads);
    EXPECT_EQ(Surname(3), "Arvelin");
    EXPECT_EQ(Surname(7), "Bexwith");
    EXPECT_EQ(Surname(30), "Corrimond");
    EXPECT_EQ(Surname(48), "Ulverdine");
    EXPECT_EQ(Surname(4), "Player No.  5");
    EXPECT_EQ(GroundName(2), "North Vale");
    EXPECT_EQ(GroundName(10), "East Mallow");
    // The squad names the imported players and grounds wherever they were put.
    const SquadStructure& squad = SquadTable[1];
    EXPECT_STREQ(squad.name, "Testers");
    ASSERT_EQ(squad.playerCount, 12);
    // File ids 0 and 1 went to the freed slots 3 and 7 and id 2 to slot 30, so from there on the
    // slot is the id plus 28.
    const int players[] = {3, 7, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(squad.players[i], players[i]) << i;
    }
    EXPECT_TRUE(IsNone16(squad.players[12]));
    EXPECT_STREQ(squad.displayNames[0], "Arvelin");
    const int grounds[] = {2, 10, 11, 12, 13, 14};
    for (int i = 0; i < kSquadGroundSlots; ++i) {
        EXPECT_EQ(squad.grounds[i], grounds[i]) << i;
    }
}

TEST(AddImport, IntoFullTablesRaisesEachCountByTheFilesRecords) {
    MakeTables(kCounts);

    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportAdd), 1);

    EXPECT_EQ(TableCounts.players, kCounts.players + kFilePlayers);
    EXPECT_EQ(TableCounts.grounds, kCounts.grounds + kFileGrounds);
    EXPECT_EQ(TableCounts.squads, kCounts.squads + 1);
    EXPECT_STREQ(SquadTable[kCounts.squads].name, "Testers");
    // Nothing is free, so file id i lands at the old count plus i: player 0 in slot 30, ground 5
    // in slot 15.
    EXPECT_EQ(SquadTable[kCounts.squads].players[0], kCounts.players);
    EXPECT_EQ(SquadTable[kCounts.squads].grounds[5], kCounts.grounds + 5);
}

TEST(MergeImport, FindsRecordsByNameAndKeepsWhatTheFileDoesNotHold) {
    ImportSmallDatabase();
    PlayerTable[0].battingSkill = 1;
    PlayerTable[0].morale = 6;
    PlayerTable[0].injuryTests = 2;
    PlayerTable[0].career.batting.runs = 1234;
    GroundTable[1].results.played = 4;
    // The fields changed above are of two kinds: batting skill is in the file and must go back to
    // 45, while morale, injury tests, career and results are not and must stay. The extra player
    // 21 has no namesake and is added.
    const std::string text =
        Replaced(kSmallDatabaseText, "20:Ulverdine,C,28,40,8,0,NEVER,NONE,6,POOR\n",
                 "20:Ulverdine,C,28,40,8,0,NEVER,NONE,6,POOR\n"
                 "21:Vardenholt,X,30,40,8,0,NEVER,NONE,6,POOR\n");

    ASSERT_EQ(ImportText(text, kImportMerge), 1);

    EXPECT_EQ(TableCounts.players, kFilePlayers + 1);
    EXPECT_EQ(TableCounts.grounds, kFileGrounds);
    EXPECT_EQ(TableCounts.squads, 1);
    EXPECT_EQ(PlayerTable[0].battingSkill, 45);
    EXPECT_EQ(PlayerTable[0].morale, 6);
    EXPECT_EQ(PlayerTable[0].injuryTests, 2);
    EXPECT_EQ(int(PlayerTable[0].career.batting.runs), 1234);
    EXPECT_EQ(GroundTable[1].results.played, 4);
    EXPECT_EQ(Surname(kFilePlayers), "Vardenholt");
}

TEST(MergeImport, SendsNewRecordsToDifferentFreeSlots) {
    MakeTables(kCounts);
    FreePlayerSlot(3);
    FreePlayerSlot(7);

    // No name matches, so the records go where ADD would put them. A slot handed out must count as
    // taken at once, or Bexwith would follow Arvelin into slot 3.
    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportMerge), 1);
    const std::string once = TableSnapshot();
    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportMerge), 1);

    EXPECT_EQ(Surname(3), "Arvelin");
    EXPECT_EQ(Surname(7), "Bexwith");
    EXPECT_EQ(Surname(30), "Corrimond");
    // The second time every record is found by its name and nothing is added.
    EXPECT_EQ(TableSnapshot(), once);
}

TEST(MergeImport, GivesTwoFileRecordsOfOneNameTwoSlots) {
    ImportSmallDatabase();
    // Both file records match the name in slot 0. The first takes it; the second must not share it
    // and goes to the new slot 21, and the squad's second entry has to follow it there.
    const std::string text = Replaced(kSmallDatabaseText, "1:Bexwith,C,", "1:Arvelin,A B,");

    ASSERT_EQ(ImportText(text, kImportMerge), 1);

    EXPECT_EQ(TableCounts.players, kFilePlayers + 1);
    EXPECT_EQ(Surname(0), "Arvelin");
    EXPECT_EQ(Surname(kFilePlayers), "Arvelin");
    EXPECT_EQ(SquadTable[0].players[0], 0);
    EXPECT_EQ(SquadTable[0].players[1], kFilePlayers);
}

TEST(OverwriteImport, ChangesSkillsAndTypesButKeepsTheRestAndAddsNothing) {
    ImportSmallDatabase();
    PlayerTable[5].morale = 1;
    PlayerTable[5].injuryTests = 3;
    PlayerTable[5].battingRating = 321;
    PlayerTable[5].career.bowling.wickets = 77;
    const std::string text =
        Replaced(kSmallDatabaseText, "5:Farnholm,H,33,45,ALLROUNDER,32,MAIN,MEDIUMFAST",
                 "5:Farnholm,H,35,45,ALLROUNDER,36,NEWBALL,FAST");

    ASSERT_EQ(ImportText(text, kImportOverwrite), 1);

    const PlayerStructure& player = PlayerTable[5];
    EXPECT_EQ(player.battingSkill, 35);
    EXPECT_EQ(player.bowlingSkill, 36);
    EXPECT_EQ(player.bowlingRole, 128);
    EXPECT_EQ(player.bowlingType, 64);
    EXPECT_EQ(player.morale, 1);
    EXPECT_EQ(player.injuryTests, 3);
    EXPECT_EQ(player.battingRating, 321);
    EXPECT_EQ(int(player.career.bowling.wickets), 77);
    EXPECT_EQ(TableCounts.players, kFilePlayers);
    EXPECT_EQ(TableCounts.grounds, kFileGrounds);
    EXPECT_EQ(TableCounts.squads, 1);
}

// One edit of the small database that OVERWRITE must refuse. The text in from is replaced by to,
// and at is sought in the edited text to get the line number for the message.
struct OverwriteFault {
    const char* name;
    const char* from;
    const char* to;
    const char* at; // begins the line at fault
    const char* message;
};

void PrintTo(const OverwriteFault& fault, std::ostream* out) {
    *out << fault.name;
}

// The message as it is shown: the text, then the line at fault below it.
std::string ShownWithLine(std::string message, int line) {
    // Some messages in the table already end in a line end; adding another without looking would
    // leave a blank line. back() needs a message that is not empty.
    if (message.back() != '\n') {
        message += '\n';
    }
    return message + "At line " + std::to_string(line) + ".";
}

// The tables hold 21 players, 6 grounds and 1 squad, so ids 21, 6 and 1 are the first out of
// range. Ids count from 0 but the squad messages count places from 1: Players,0,12,2 differs at
// index 1 and is reported as number 2.
const OverwriteFault kOverwriteFaults[] = {
    {"PlayerBeyondTable", "20:Ulverdine,C,28,40,8,0,NEVER,NONE,6,POOR\n",
     "20:Ulverdine,C,28,40,8,0,NEVER,NONE,6,POOR\n21:Vardenholt,X,30,40,8,0,NEVER,NONE,6,POOR\n",
     "21:Vardenholt", "X Vardenholt has out of range Id of 21."},
    {"OtherPlayer", "3:Dunvarre,E F,", "3:Dunvarre,E G,", "3:Dunvarre",
     "E G Dunvarre is not same player as E F Dunvarre."},
    {"GroundBeyondTable", "\n\n[Squads]",
     "\n6:Far Meadow,0,0,0,0,0,0,1100,1900,6,6,6,6,6,6,6,6,6,6,6\n\n[Squads]", "6:Far Meadow",
     "Far Meadow has out of range Id of 6."},
    {"OtherGround", "1:East Mallow,", "1:East Marrow,", "1:East Marrow",
     "East Marrow is not same ground as East Mallow."},
    {"SquadBeyondTable", "0:Testers,", "1:Testers,", "1:Testers",
     "Testers has out of range Id of 1."},
    {"OtherSquad", "0:Testers,TST,", "0:Testers,TSX,", "0:Testers",
     "Testers [TSX] is not same squad as Testers [TST]."},
    {"FewerPlayers", "9,10,11,Grounds", "9,10,Grounds", "0:Testers",
     "Imported squad Testers has 11 players.\nCurrent squad Testers has 12 players.\n"},
    {"OtherPlayerInSlot", "Players,0,1,2,", "Players,0,12,2,", "0:Testers",
     "Imported squad Testers has different player to current squad Testers at number 2.\n"},
    {"OtherGroundInSlot", "Grounds,0,1,2,3,4,5", "Grounds,0,1,2,3,4,4", "0:Testers",
     "Imported squad Testers has different ground to current squad Testers at number 6.\n"},
};

class OverwriteMismatch : public ::testing::TestWithParam<OverwriteFault> {};

// The line number is looked up in the edited text, as an inserted record moves the lines below it.
// The snapshot shows that records ahead of the faulty one were not changed either.
TEST_P(OverwriteMismatch, IsRefusedWithItsMessageAndChangesNothing) {
    const OverwriteFault& fault = GetParam();
    ImportSmallDatabase();
    const std::string before = TableSnapshot();
    const std::string text = Replaced(kSmallDatabaseText, fault.from, fault.to);

    EXPECT_EQ(ImportText(text, kImportOverwrite), 0);

    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, ShownWithLine(fault.message, LineOf(text, fault.at)));
    EXPECT_EQ(Headless().shownBoxes[0].title, "Overwrite Database Error");
    EXPECT_EQ(TableSnapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryMismatch, OverwriteMismatch, ::testing::ValuesIn(kOverwriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverwriteImport, RefusesASquadWithAnotherNumberOfGrounds) {
    ImportSmallDatabase();
    SquadTable[0].groundCount = 5;

    EXPECT_EQ(ImportText(kSmallDatabaseText, kImportOverwrite), 0);

    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              ShownWithLine("Imported squad Testers has 6 grounds.\nCurrent squad Testers has 5 "
                            "grounds.\n",
                            LineOf(kSmallDatabaseText, "0:Testers")));
}

TEST(ReplaceImport, RebuildsTheTablesAndClearsRecordsSeriesLeagueAndPlay) {
    MakeTables(kCounts);
    // Values that REPLACE must wipe are planted first. The EXPECT_NE checks below ask just that
    // the planted value is gone, not what took its place. The records table keeps its count while
    // its contents are cleared.
    PlayerTable[0].morale = 6;
    PlayerTable[0].reserved[0] = 9;
    RecordsTable[0].highestInnings.runs = 700;
    CurrentSeries.testCount = 3;
    CurrentLeague.kind = 1;
    Current.testIndex = 2;
    Current.day = 4;

    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportReplace), 1);

    EXPECT_EQ(TableCounts.players, kFilePlayers);
    EXPECT_EQ(TableCounts.grounds, kFileGrounds);
    EXPECT_EQ(TableCounts.squads, 1);
    EXPECT_EQ(TableCounts.records, kCounts.records);
    EXPECT_EQ(Surname(0), "Arvelin");
    EXPECT_EQ(PlayerTable[0].morale, 3);
    EXPECT_EQ(PlayerTable[0].reserved[0], 0);
    EXPECT_EQ(SquadTable[0].players[11], 11);
    EXPECT_NE(RecordsTable[0].highestInnings.runs, 700);
    EXPECT_NE(CurrentSeries.testCount, 3);
    EXPECT_TRUE(IsNone16(Current.testIndex));
    EXPECT_EQ(Current.day, 1);
    EXPECT_EQ(CurrentTest, nullptr);
}

TEST(ReplaceImport, GrowsTablesThatAreTooSmall) {
    MakeTables(NumberStructure{5, 0, 2, 5, 3, 0, 0});

    ASSERT_EQ(ImportText(kSmallDatabaseText, kImportReplace), 1);

    EXPECT_EQ(TableCounts.players, kFilePlayers);
    EXPECT_EQ(Surname(kFilePlayers - 1), "Ulverdine");
    EXPECT_STREQ(SquadTable[0].name, "Testers");
    EXPECT_EQ(GroundName(kFileGrounds - 1), "Lower Fenning");
}

// An allocator that fails from one chosen call on.
int allocationCalls = 0;
int failingCall = 0;

// The counter goes up before the comparison, so failingCall 1 fails at once and 2 lets one call
// through. The state is in globals because the allocator is handed over as a plain function.
void* FailFromChosenCall(std::size_t bytes) {
    return ++allocationCalls >= failingCall ? nullptr : std::calloc(1, bytes);
}

class FailedGrowth : public ::testing::TestWithParam<int> {
  protected:
    // TearDown runs even after a failed ASSERT, so the failing allocator does not stay installed
    // for later tests.
    void TearDown() override { SetTableAllocator(nullptr); }
};

TEST_P(FailedGrowth, LeavesTheTablesAsTheyWere) {
    MakeTables(kCounts);
    // The freed slots give the import some to reserve, which a failure has to give back. The
    // allocator is installed after this setup, so that building the tables does not use up counted
    // calls.
    FreePlayerSlot(3);
    FreeGroundSlot(2);
    const std::string before = TableSnapshot();
    allocationCalls = 0;
    failingCall = GetParam();
    SetTableAllocator(FailFromChosenCall);

    EXPECT_EQ(ImportText(kSmallDatabaseText, kImportAdd), 0);

    EXPECT_EQ(TableSnapshot(), before);
    ASSERT_FALSE(Headless().shownBoxes.empty());
}

// The first call grows the players, the second the grounds, the third the squads.
INSTANTIATE_TEST_SUITE_P(AtEachTable, FailedGrowth, ::testing::Values(1, 2, 3));

TEST(DeclinedImport, FreesTheSlotsTheCheckTook) {
    MakeTables(kCounts);
    FreePlayerSlot(3);
    FreeGroundSlot(2);
    FreeSquadSlot(1);
    const std::string before = TableSnapshot();
    ImportMode = kImportAdd;

    // The check takes its mode from ImportMode and leaves placeholder names in the slots it
    // reserves. No import follows to fill them, so ReleaseImportSlots has to make them free again.
    ASSERT_EQ(CheckImportedText(kSmallDatabaseText), 1);
    EXPECT_EQ(Surname(3), "Inserted Player");
    EXPECT_EQ(GroundName(2), "Inserted Ground");
    EXPECT_STREQ(SquadTable[1].name, "Inserted Squad");
    ReleaseImportSlots();

    EXPECT_EQ(TableSnapshot(), before);
}

} // namespace
