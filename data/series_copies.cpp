// The current series' own copies of its squads, players and grounds, and their installation.
#include "data/series_copies.h"

#include <cstring>

#include "data/none.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// Moves the two squads of the current series, their players and its Test grounds between the
// database tables and the copies held in CurrentSeries. StoreSeriesTeams fills the copies from the
// tables; InstallSeriesTeams builds records in the table slots just past the counted ones and
// points the series at them. Both finish the checks that can refuse the work before their first
// write, so a false return leaves everything as it was. The tables need room beyond their counts
// for two squads, two full sets of squad players and one ground per possible Test.
bool NamesSquad(std::int16_t index) {
    return std::uint16_t(index) < std::uint16_t(TableCounts.squads);
}

// The cast lets one comparison reject negative indexes too: -1 becomes 65535, which is not below
// the count.
bool NamesPlayer(std::int16_t index) {
    return std::uint16_t(index) < std::uint16_t(TableCounts.players);
}

// A ground index may be none; otherwise it must name a counted ground.
bool NoneOrNamesGround(std::int16_t index) {
    return IsNone16(index) || std::uint16_t(index) < std::uint16_t(TableCounts.grounds);
}

// Has to be asked first, because the later checks already read SquadTable.
bool TablesExist() {
    return PlayerTable != nullptr && SquadTable != nullptr && GroundTable != nullptr;
}

// The fields a player shares with his series copy, copied either way.
template <class To, class From> void CopyPlayerCore(To& to, const From& from) {
    // Sizes come from the destination, so the text fields must be equally long in the table record
    // and in the copy.
    std::memcpy(to.surname, from.surname, sizeof to.surname);
    std::memcpy(to.initials, from.initials, sizeof to.initials);
    to.injuryTests = from.injuryTests;
    to.battingClass = from.battingClass;
    to.scoringRate = from.scoringRate;
    to.bowlingType = from.bowlingType;
    to.bowlingRole = from.bowlingRole;
    to.fieldingType = from.fieldingType;
    to.fieldingTypePadding = from.fieldingTypePadding;
    to.morale = from.morale;
    to.battingPosition = from.battingPosition;
    to.battingSkill = from.battingSkill;
    to.bowlingSkill = from.bowlingSkill;
    to.paceFigure = from.paceFigure;
    to.fieldingSkill = from.fieldingSkill;
}

// The fields a ground shares with its series copy, copied either way.
template <class To, class From> void CopyGroundFields(To& to, const From& from) {
    // Fields outside this list are left alone, so an installed ground keeps what
    // InitGroundStructure gave them.
    std::memcpy(to.name, from.name, sizeof to.name);
    to.help = from.help;
    to.startOfPlay = from.startOfPlay;
    to.sunset = from.sunset;
    to.weather = from.weather;
    to.pitch = from.pitch;
    to.bounce = from.bounce;
}

// Whether a database squad can be copied whole: counts within the slots, every index valid.
bool SquadCanBeCopied(const SquadStructure& squad) {
    // The counts come first because playerCount bounds the read of squad.players below.
    if (squad.playerCount > kSquadPlayerSlots || squad.groundCount > kSquadGroundSlots) {
        return false;
    }
    for (int i = 0; i < squad.playerCount; ++i) {
        if (!NamesPlayer(squad.players[i])) {
            return false;
        }
    }
    // Goes through every slot, whatever groundCount says, since InstallGrounds reads the slots by
    // Test number.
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
    // When the copies themselves are installed, InstallSide and InstallGrounds hand out spare
    // slots and never follow these indexes, so they may name nothing in the present database.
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
    // After an install the series points past the counted squads, so a second install from the
    // database is refused here.
    if (!NamesSquad(CurrentSeries.squad[side])) {
        return false;
    }
    const SquadStructure& squad = SquadTable[CurrentSeries.squad[side]];
    if (!SquadCanBeCopied(squad)) {
        return false;
    }
    // InstallSide runs to the copy's player count, not the squad's. If the copy holds 16 players
    // and the squad now has 14, slots 14 and 15 must still name players.
    for (int i = 0; i < CurrentSeries.squadCopy[side].playerCount; ++i) {
        if (!NamesPlayer(squad.players[i])) {
            return false;
        }
    }
    return true;
}

// Looks at both sides before anything is written, so a bad second side cannot leave the first one
// installed.
bool SeriesCanBeInstalled() {
    const bool fromDatabase = Current.useSeriesCopies == 0;
    for (int side = 0; side < 2; ++side) {
        // SquadCopyIsSound must stay first: it limits the player count that
        // DatabaseSquadCoversCopy then uses as its loop bound.
        if (!SquadCopyIsSound(CurrentSeries.squadCopy[side], fromDatabase) ||
            (fromDatabase && !DatabaseSquadCoversCopy(side))) {
            return false;
        }
    }
    return true;
}

void InstallSide(int side) {
    const bool fromCopies = Current.useSeriesCopies != 0;
    // With 100 counted squads, side 0 takes slot 100 and side 1 slot 101.
    const int spareSquad = TableCounts.squads + side;
    const SeriesSquadCopy& copy = CurrentSeries.squadCopy[side];
    SquadStructure& squad = SquadTable[spareSquad];
    InitSquadStructure(squad, spareSquad);
    if (!fromCopies) {
        squad = SquadTable[CurrentSeries.squad[side]];
    }
    // Must follow the assignment above, which still finds the database squad through this index.
    CurrentSeries.squad[side] = std::int16_t(spareSquad);
    std::memcpy(squad.name, copy.name, sizeof squad.name);
    std::memcpy(squad.shortName, copy.shortName, sizeof squad.shortName);
    squad.playerCount = copy.playerCount;
    squad.groundCount = copy.groundCount;
    for (int i = 0; i < copy.playerCount; ++i) {
        // Side 1 starts kSquadPlayerSlots after side 0, so the two sides never share a spare
        // player.
        const int sparePlayer = TableCounts.players + kSquadPlayerSlots * side + i;
        PlayerStructure& player = PlayerTable[sparePlayer];
        InitPlayerStructure(player, sparePlayer);
        if (fromCopies) {
            CopyPlayerCore(player, CurrentSeries.playerCopy[i][side]);
            squad.players[i] = std::int16_t(sparePlayer);
        } else {
            // Reads the database squad's player index before the next line replaces it with the
            // one saved in the copy.
            player = PlayerTable[squad.players[i]];
            squad.players[i] = copy.players[i];
        }
    }
    // A squad copy stores no display names, so they are rebuilt once the player list is complete.
    // From the database they arrived with the whole squad.
    if (fromCopies) {
        RebuildSquadDisplayNames(squad);
    }
    squad.reservedCopied = copy.reservedCopied;
    squad.reservedCleared = copy.reservedCleared;
    squad.leagueSlot = copy.leagueSlot;
}

void InstallGrounds() {
    const bool fromCopies = Current.useSeriesCopies != 0;
    // This is the slot InstallSide(0) filled; only the first side's squad carries the series'
    // grounds.
    SquadStructure& home = SquadTable[TableCounts.squads];
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        const int spareGround = TableCounts.grounds + test;
        GroundStructure& ground = GroundTable[spareGround];
        InitGroundStructure(ground, spareGround);
        if (fromCopies) {
            CopyGroundFields(ground, CurrentSeries.groundCopy[test]);
            home.grounds[test] = std::int16_t(spareGround);
            continue;
        }
        // With no ground in the slot, the spare ground keeps its initial values.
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
    // Checks both sides in a loop of their own, so that a failure on side 1 comes before side 0
    // has been copied.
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
        // A Test with no ground, or with one beyond the count, is skipped and its earlier copy
        // stays.
        if (ground != kNone8 && ground < TableCounts.grounds) {
            CopyGroundFields(CurrentSeries.groundCopy[test], GroundTable[ground]);
            CurrentSeries.squadCopy[0].grounds[test] = ground;
        }
    }
    return true;
}

bool InstallSeriesTeams() {
    if (!TablesExist() || !SeriesCanBeInstalled()) {
        return false;
    }
    // The sides go before the grounds: InstallSide(0) resets the home squad, which would wipe the
    // ground list InstallGrounds writes into it.
    InstallSide(0);
    InstallSide(1);
    InstallGrounds();
    return true;
}

// An install from the database also points at these two slots, so the flag is needed to tell the
// cases apart.
bool IsOnWorkingCopies() {
    return Current.useSeriesCopies != 0 && CurrentSeries.squad[0] == TableCounts.squads &&
           CurrentSeries.squad[1] == TableCounts.squads + 1;
}
