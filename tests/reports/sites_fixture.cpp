// Small tables for the play-by-mail files, the sites and the database page.
#include "tests/reports/sites_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// Plain ints let BuildSiteTables give a player as one braced row. The values are matched by order
// alone, so a field moved here shifts the meaning of every row.
struct PlayerLine {
    const char* initials;
    const char* surname;
    int battingClass, scoringRate, battingSkill;
    int bowlingType, bowlingRole, bowlingSkill;
    int fieldingType, fieldingSkill, morale, injuryTests;
};

// Narrows each value to the width of its field. The bowling type and morale are signed, which lets
// player 0 have a bowling type of -1, while the bowling role is unsigned and can hold 128.
void SetPlayer(int index, const PlayerLine& line) {
    PlayerStructure& player = PlayerTable[index];
    SetTextField(player.initials, line.initials);
    SetTextField(player.surname, line.surname);
    player.battingClass = std::uint8_t(line.battingClass);
    player.scoringRate = std::uint8_t(line.scoringRate);
    player.battingSkill = std::uint8_t(line.battingSkill);
    player.bowlingType = std::int8_t(line.bowlingType);
    player.bowlingRole = std::uint8_t(line.bowlingRole);
    player.bowlingSkill = std::uint8_t(line.bowlingSkill);
    player.fieldingType = std::uint8_t(line.fieldingType);
    player.fieldingSkill = std::uint8_t(line.fieldingSkill);
    player.morale = std::int8_t(line.morale);
    player.injuryTests = std::uint16_t(line.injuryTests);
}

// The counts come from the lengths of the lists, so they match the entries written; an empty list
// gives a count of 0. The numbers are rows of the player and ground tables, and one row may be
// listed by several squads.
void SetSquad(int index, const char* name, const char* shortName,
              std::initializer_list<int> players, std::initializer_list<int> grounds) {
    SquadStructure& squad = SquadTable[index];
    SetTextField(squad.name, name);
    SetTextField(squad.shortName, shortName);
    squad.playerCount = std::uint16_t(players.size());
    int slot = 0;
    for (const int player : players) {
        squad.players[slot++] = std::int16_t(player);
    }
    squad.groundCount = std::uint16_t(grounds.size());
    slot = 0;
    for (const int ground : grounds) {
        squad.grounds[slot++] = std::int16_t(ground);
    }
}

// The help and weather arrive as whole braced groups and are stored without any check.
void SetGround(int index, const char* name, GroundHelp help, int pitch, int bounce, int start,
               int sunset, WeatherWeights weather) {
    GroundStructure& ground = GroundTable[index];
    SetTextField(ground.name, name);
    ground.help = help;
    ground.pitch = std::uint8_t(pitch);
    ground.bounce = std::uint8_t(bounce);
    ground.startOfPlay = std::uint16_t(start);
    ground.sunset = std::uint16_t(sunset);
    ground.weather = weather;
}

} // namespace

// The ASSERT needs a function that returns void, and when it fails it leaves this function alone:
// the calling test runs on unless it checks for a fatal failure. Only the path of the database is
// set here; no file is written.
void BuildSiteTables(const char* databaseFolder) {
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{12, 4, 3, 10, 1, 0, 0}), 1);
    DatabasePath = std::filesystem::path(databaseFolder) / "Sites.db";
    SetPlayer(0, {"A.B.", "Keeper", 8, 39, 41, -1, 1, 60, 16, 20, 5, 0});
    SetPlayer(1, {"C", "Quick & <b>Fast</b>", 16, 62, 12, 64, 128, 61, 1, 2, 7, 3});
    SetPlayer(2, {"", "Spinner", 4, 45, 30, 2, 8, 0, 4, 5, 0, 0});
    SetPlayer(3, {"D", "Oddity", 3, 50, 70, 3, 2, 25, 3, 7, 9, 0});
    SetPlayer(4, {"E", "Opener", 1, 58, 88, 0, 1, 0, 8, 9, 6, 1});
    SetPlayer(5, {"F", "Medium", 2, 40, 55, 8, 64, 48, 2, 6, 4, 0});
    SetPlayer(6, {"G", "Gloves", 16, 30, 20, 16, 16, 35, 16, 4, 2, 2});
    SetPlayer(7, {"H", "Vale", 1, 45, 60, 32, 4, 22, 2, 5, 3, 0});
    SetSquad(kMarkupSquad, "Tarn & <i>Co</i>", "../x", {0, 1, 2, 3}, {0, 1});
    SetSquad(kFenmoor, "Fenmoor", "FEN", {4, 5, 6}, {});
    // Player 8 gets no SetPlayer call, so he keeps what the table setup gave him. The squad still
    // counts one player, and it shares ground 2 with the squad below.
    SetSquad(kUnnamedSquad, "", "", {8}, {2});
    // This short name differs from that of squad 1 only in case, so the two clash wherever case is
    // ignored.
    SetSquad(kFenVale, "Fen Vale", "fen", {7}, {2});
    // The first group mixes positive, negative and zero help, with the two 3s equal in size and
    // opposite in sign.
    SetGround(0, "Lord's & <Oval>", {3, -3, 0, 0, 0, 0, 0, 2}, 0, 0, 930, 1830,
              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    SetGround(1, "Mudflat", {-3, 0, 0, 0, 5, 0, 0, -7}, 4, 4, 1100, 1745,
              {12, 12, 1, 1, 1, 1, 1, 1, 1, 20, 0});
    SetGround(2, "Heath", {0, 1, 0, 0, -1, 0, 0, 0}, 2, 2, 1000, 1800, {});
}
