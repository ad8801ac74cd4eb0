// The current series' own copies of its squads, players and grounds, and their installation.
#include "data/series_copies.h"

#include <cstring>

#include "data/none.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

bool NamesSquad(std::int16_t index) {
    return std::uint16_t(index) < std::uint16_t(TableCounts.squads);
}

bool NamesPlayer(std::int16_t index) {
    return std::uint16_t(index) < std::uint16_t(TableCounts.players);
}

// A ground index may be none; otherwise it must name a counted ground.
bool NoneOrNamesGround(std::int16_t index) {
    return IsNone16(index) || std::uint16_t(index) < std::uint16_t(TableCounts.grounds);
}

bool TablesExist() {
    return PlayerTable != nullptr && SquadTable != nullptr && GroundTable != nullptr;
}

void CopyPlayerCore(SeriesPlayerCopy& copy, const PlayerStructure& player) {
    std::memcpy(copy.surname, player.surname, sizeof copy.surname);
    std::memcpy(copy.initials, player.initials, sizeof copy.initials);
    copy.injuryTests = player.injuryTests;
    copy.battingClass = player.battingClass;
    copy.scoringRate = player.scoringRate;
    copy.bowlingType = player.bowlingType;
    copy.bowlingRole = player.bowlingRole;
    copy.fieldingType = player.fieldingType;
    copy.fieldingTypePadding = player.fieldingTypePadding;
    copy.morale = player.morale;
    copy.battingPosition = player.battingPosition;
    copy.battingSkill = player.battingSkill;
    copy.bowlingSkill = player.bowlingSkill;
    copy.paceFigure = player.paceFigure;
    copy.fieldingSkill = player.fieldingSkill;
}

void RestorePlayerCore(PlayerStructure& player, const SeriesPlayerCopy& copy) {
    std::memcpy(player.surname, copy.surname, sizeof player.surname);
    std::memcpy(player.initials, copy.initials, sizeof player.initials);
    player.injuryTests = copy.injuryTests;
    player.battingClass = copy.battingClass;
    player.scoringRate = copy.scoringRate;
    player.bowlingType = copy.bowlingType;
    player.bowlingRole = copy.bowlingRole;
    player.fieldingType = copy.fieldingType;
    player.fieldingTypePadding = copy.fieldingTypePadding;
    player.morale = copy.morale;
    player.battingPosition = copy.battingPosition;
    player.battingSkill = copy.battingSkill;
    player.bowlingSkill = copy.bowlingSkill;
    player.paceFigure = copy.paceFigure;
    player.fieldingSkill = copy.fieldingSkill;
}

void CopyGround(SeriesGroundCopy& copy, const GroundStructure& ground) {
    std::memcpy(copy.name, ground.name, sizeof copy.name);
    copy.help = ground.help;
    copy.startOfPlay = ground.startOfPlay;
    copy.sunset = ground.sunset;
    copy.weather = ground.weather;
    copy.pitch = ground.pitch;
    copy.bounce = ground.bounce;
}

void RestoreGround(GroundStructure& ground, const SeriesGroundCopy& copy) {
    std::memcpy(ground.name, copy.name, sizeof ground.name);
    ground.help = copy.help;
    ground.startOfPlay = copy.startOfPlay;
    ground.sunset = copy.sunset;
    ground.weather = copy.weather;
    ground.pitch = copy.pitch;
    ground.bounce = copy.bounce;
}

// Whether a database squad can be copied whole: counts within the slots, every index valid.
bool SquadCanBeCopied(const SquadStructure& squad) {
    if (squad.playerCount > kSquadPlayerSlots || squad.groundCount > kSquadGroundSlots) {
        return false;
    }
    for (int i = 0; i < squad.playerCount; ++i) {
        if (!NamesPlayer(squad.players[i])) {
            return false;
        }
    }
    for (const std::int16_t ground : squad.grounds) {
        if (!NoneOrNamesGround(ground)) {
            return false;
        }
    }
    return true;
}

// Whether a squad copy fits its slots and, when the database is installed, names real records.
bool SquadCopyIsSound(const SeriesSquadCopy& copy, bool fromDatabase) {
    if (copy.playerCount > kSquadPlayerSlots || copy.groundCount > kSquadGroundSlots) {
        return false;
    }
    if (!fromDatabase) {
        return true;
    }
    for (int i = 0; i < copy.playerCount; ++i) {
        if (!NamesPlayer(copy.players[i])) {
            return false;
        }
    }
    for (const std::int16_t ground : copy.grounds) {
        if (!NoneOrNamesGround(ground)) {
            return false;
        }
    }
    return true;
}

// Whether the database squad of a side can stand in for its copy's players.
bool DatabaseSquadCoversCopy(int side) {
    if (!NamesSquad(CurrentSeries.squad[side])) {
        return false;
    }
    const SquadStructure& squad = SquadTable[CurrentSeries.squad[side]];
    if (!SquadCanBeCopied(squad)) {
        return false;
    }
    for (int i = 0; i < CurrentSeries.squadCopy[side].playerCount; ++i) {
        if (!NamesPlayer(squad.players[i])) {
            return false;
        }
    }
    return true;
}

bool SeriesCanBeInstalled() {
    const bool fromDatabase = Current.useSeriesCopies == 0;
    for (int side = 0; side < 2; ++side) {
        if (!SquadCopyIsSound(CurrentSeries.squadCopy[side], fromDatabase) ||
            (fromDatabase && !DatabaseSquadCoversCopy(side))) {
            return false;
        }
    }
    return true;
}

void InstallSide(int side) {
    const bool fromCopies = Current.useSeriesCopies != 0;
    const int spareSquad = TableCounts.squads + side;
    const SeriesSquadCopy& copy = CurrentSeries.squadCopy[side];
    SquadStructure& squad = SquadTable[spareSquad];
    InitSquadStructure(squad, spareSquad);
    if (!fromCopies) {
        squad = SquadTable[CurrentSeries.squad[side]];
    }
    CurrentSeries.squad[side] = std::int16_t(spareSquad);
    std::memcpy(squad.name, copy.name, sizeof squad.name);
    std::memcpy(squad.shortName, copy.shortName, sizeof squad.shortName);
    squad.playerCount = copy.playerCount;
    squad.groundCount = copy.groundCount;
    for (int i = 0; i < copy.playerCount; ++i) {
        const int sparePlayer = TableCounts.players + kSquadPlayerSlots * side + i;
        PlayerStructure& player = PlayerTable[sparePlayer];
        InitPlayerStructure(player, sparePlayer);
        if (fromCopies) {
            RestorePlayerCore(player, CurrentSeries.playerCopy[i][side]);
            squad.players[i] = std::int16_t(sparePlayer);
        } else {
            player = PlayerTable[squad.players[i]];
            squad.players[i] = copy.players[i];
        }
    }
    if (fromCopies) {
        RebuildSquadDisplayNames(squad);
    }
    squad.reservedCopied = copy.reservedCopied;
    squad.reservedCleared = copy.reservedCleared;
    squad.leagueSlot = copy.leagueSlot;
}

void InstallGrounds() {
    const bool fromCopies = Current.useSeriesCopies != 0;
    SquadStructure& home = SquadTable[TableCounts.squads];
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        const int spareGround = TableCounts.grounds + test;
        GroundStructure& ground = GroundTable[spareGround];
        InitGroundStructure(ground, spareGround);
        if (fromCopies) {
            RestoreGround(ground, CurrentSeries.groundCopy[test]);
            home.grounds[test] = std::int16_t(spareGround);
            continue;
        }
        if (!IsNone16(home.grounds[test])) {
            ground = GroundTable[home.grounds[test]];
        }
        home.grounds[test] = CurrentSeries.squadCopy[0].grounds[test];
    }
}

} // namespace

bool StoreSeriesTeams() {
    if (!TablesExist()) {
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        if (!NamesSquad(CurrentSeries.squad[side]) ||
            !SquadCanBeCopied(SquadTable[CurrentSeries.squad[side]])) {
            return false;
        }
    }
    for (int side = 0; side < 2; ++side) {
        const SquadStructure& squad = SquadTable[CurrentSeries.squad[side]];
        SeriesSquadCopy& copy = CurrentSeries.squadCopy[side];
        std::memcpy(copy.name, squad.name, sizeof copy.name);
        std::memcpy(copy.shortName, squad.shortName, sizeof copy.shortName);
        copy.playerCount = squad.playerCount;
        copy.groundCount = squad.groundCount;
        for (int i = 0; i < squad.playerCount; ++i) {
            CopyPlayerCore(CurrentSeries.playerCopy[i][side], PlayerTable[squad.players[i]]);
            copy.players[i] = squad.players[i];
        }
        copy.reservedCopied = squad.reservedCopied;
        copy.reservedCleared = squad.reservedCleared;
        copy.leagueSlot = squad.leagueSlot;
    }
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        const std::uint8_t ground = CurrentSeries.testGround[test];
        if (ground < TableCounts.grounds) {
            CopyGround(CurrentSeries.groundCopy[test], GroundTable[ground]);
            CurrentSeries.squadCopy[0].grounds[test] = ground;
        }
    }
    return true;
}

bool InstallSeriesTeams() {
    if (!TablesExist() || !SeriesCanBeInstalled()) {
        return false;
    }
    InstallSide(0);
    InstallSide(1);
    InstallGrounds();
    return true;
}
