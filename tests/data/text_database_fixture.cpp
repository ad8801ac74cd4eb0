// A small text database and table snapshots for the tests of the text database format.
#include "tests/data/text_database_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"
#include "data/text_import.h"

// Gives the import tests a small database text, helpers that alter it, and byte images of the
// global tables to compare before and after. A test builds the tables with MakeTables, may empty
// some slots, and then runs a text through ImportText. The slot helpers and snapshots work through
// the global table pointers, so MakeTables has to come first. Tests rely on exact substrings of
// the text and on its ids, so an edit to it can break their substitutions.
const std::string kSmallDatabaseText = R"(;Quillmont Database v2
; a small database
[Players]
0:Arvelin,A B,45,GRAFTER,OPENER,0,NEVER,NONE,15,NORMAL
1:Bexwith,C,40,STROKEPLAYER,OPENER,8,VERY_OCCASIONAL,MEDIUM,21,SLIP
2:Corrimond,D,50,AGGRESSIVE,SPECIALIST,12,OCCASIONAL,OFFSPIN,24,SLIP
3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST
4:Eldquist,G,38,50,5,0,NEVER,NONE,18,NORMAL
5:Farnholm,H,33,45,ALLROUNDER,32,MAIN,MEDIUMFAST,21,SLIP
6:Gilvane,J,30,50,7,0,NEVER,KEEPER,40,KEEPER
7:Holtimer,K,28,40,LATEORDER,30,SUPPORT,SLOW,15,NORMAL
8:Ingrove,L,12,35,9,40,NEWBALL,FASTMEDIUM,12,NORMAL
9:Jessamy,M,8,65,TAILENDER,44,NEWBALL,FAST,9,POOR
10:Kerrowan,N,6,35,11,38,MAIN,LEGSPIN,6,POOR
11:Lowmarsh,P,10,38,10,34,MAIN,MEDIUM,12,NORMAL
12:Marlowe,R,20,40,8,0,NEVER,NONE,6,POOR
13:Nettlefold,S,21,40,8,0,NEVER,NONE,6,POOR
14:Orrindale,T,22,40,8,0,NEVER,NONE,6,POOR
15:Pennigrove,U,23,40,8,0,NEVER,NONE,6,POOR
16:Quarlby,V,24,40,8,0,NEVER,NONE,6,POOR
17:Rushmere,W,25,40,8,0,NEVER,NONE,6,POOR
18:Selwent,A,26,40,8,0,NEVER,NONE,6,POOR
19:Tarrowby,B,27,40,8,0,NEVER,NONE,6,POOR
20:Ulverdine,C,28,40,8,0,NEVER,NONE,6,POOR

[Grounds]
0:North Vale,0,1,2,0,2,2,1030,1830,6,6,6,6,6,6,6,6,6,6,6
1:East Mallow,3,-1,-2,1,1,0,1000,1800,3,4,2,2,1,2,3,5,8,10,12
2:South Brink,-2,4,3,-1,3,4,1100,1900,9,8,7,6,5,4,3,2,1,1,1
3:West Harrow Oval,1,1,1,3,4,3,930,1700,5,5,5,5,5,5,5,5,5,5,5
4:Upper Fenning,5,-5,-5,-3,0,0,800,1600,12,12,12,1,1,1,1,1,1,1,1
5:Lower Fenning,-5,5,5,2,2,1,1559,2330,1,1,1,12,12,12,12,12,12,12,12

[Squads]
0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,Grounds,0,1,2,3,4,5
)";

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // The non-fatal check is needed because a function that returns a value cannot use ASSERT. The
    // test below then skips the replacement, which would throw for a position past the end.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

int LineOf(std::string_view text, std::string_view needle) {
    const std::size_t at = text.find(needle);
    EXPECT_NE(at, std::string_view::npos) << needle;
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
}

void MakeTables(const NumberStructure& counts) {
    ASSERT_EQ(ReallocateAndInitTables(counts), 1);
}

void FreePlayerSlot(int slot) {
    // Only the two names are emptied; the slot's other fields keep their values.
    SetTextField(PlayerTable[slot].surname, "");
    SetTextField(PlayerTable[slot].initials, "");
}

void FreeGroundSlot(int slot) {
    SetTextField(GroundTable[slot].name, "");
}

void FreeSquadSlot(int slot) {
    SetTextField(SquadTable[slot].name, "");
    SetTextField(SquadTable[slot].shortName, "");
}

std::string TableSnapshot() {
    // The length is passed explicitly, so zero bytes do not end the string. With the counts in
    // front, a change of count alone already makes two snapshots differ.
    std::string bytes(reinterpret_cast<const char*>(&TableCounts), sizeof TableCounts);
    // Stops at the count, so changes in the spare slots go unseen.
    bytes.append(reinterpret_cast<const char*>(PlayerTable),
                 std::size_t(TableCounts.players) * sizeof(PlayerStructure));
    bytes.append(reinterpret_cast<const char*>(SquadTable),
                 std::size_t(TableCounts.squads) * sizeof(SquadStructure));
    bytes.append(reinterpret_cast<const char*>(GroundTable),
                 std::size_t(TableCounts.grounds) * sizeof(GroundStructure));
    return bytes;
}

std::string WholeDatabaseSnapshot() {
    std::string bytes = TableSnapshot();
    bytes.append(reinterpret_cast<const char*>(RecordsTable),
                 std::size_t(TableCounts.records) * sizeof(RecordsStructure));
    bytes.append(reinterpret_cast<const char*>(&CurrentSeries), sizeof CurrentSeries);
    bytes.append(reinterpret_cast<const char*>(&CurrentLeague), sizeof CurrentLeague);
    bytes.append(reinterpret_cast<const char*>(&Current), sizeof Current);
    bytes.append(reinterpret_cast<const char*>(&DbHeader), sizeof DbHeader);
    return bytes + DatabasePath.string();
}

int ImportText(std::string_view text, std::uint16_t mode) {
    ImportMode = mode;
    // The applying pass runs only after the check has returned 1, and any other result from either
    // pass becomes 0.
    return CheckImportedText(text) == 1 && ApplyImportedText(text) == 1 ? 1 : 0;
}
