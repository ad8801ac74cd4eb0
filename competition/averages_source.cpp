// Whose averages a list shows: a side of a series, or a squad's career or league figures.
#include "competition/averages_source.h"

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// The result is a reference to the series itself, so figures read through it are those of the
// moment.
const SeriesStructure& SeriesOf(const AveragesSource& source) {
    return source.series != nullptr ? *source.series : CurrentSeries;
}

// The spare slots behind the counted squads are accepted too. The index is unsigned, so a stored
// -1 arrives as 65535 and fails the bound unless the table is that long.
const SquadStructure* SquadAt(std::uint16_t index) {
    if (SquadTable == nullptr || index >= TableCounts.squads + kSpareSquadSlots) {
        return nullptr;
    }
    return &SquadTable[index];
}

// The squad's place among the league's squads, or -1 when it has none.
int LeagueSlotOfSquad(std::uint16_t squad) {
    // The missing grid is ruled out here because SlotStats indexes LeagueSeriesGrid on the
    // strength of a slot found by this function.
    if (CurrentLeague.kind == 0 || LeagueSeriesGrid == nullptr) {
        return -1;
    }
    // The second bound keeps the search inside the league's squad slots should the stored count
    // exceed them.
    for (int slot = 0; slot < CurrentLeague.squadCount && slot < kMaxLeagueSquads; ++slot) {
        if (std::uint16_t(CurrentLeague.squad[slot]) == squad) {
            return slot;
        }
    }
    return -1;
}

// The slot is taken as given: SlotStats and SlotPlayerName check it against the listed count
// before they call. The player number found there is checked here, with the spare player slots
// allowed.
const PlayerStructure* SlotPlayer(const SquadStructure& squad, int slot) {
    const std::uint16_t player = std::uint16_t(squad.players[slot]);
    if (PlayerTable == nullptr || player >= TableCounts.players + kSparePlayerSlots) {
        return nullptr;
    }
    return &PlayerTable[player];
}

std::string Title(const AveragesSource& source, const char* figures) {
    const SquadStructure* squad = ListedSquad(source);
    if (squad == nullptr) {
        return {};
    }
    // "League " can stand for the remaining case because ListedSquad has already turned down kinds
    // other than the three. Kind 2 with "Batting" gives "Career Batting Averages - " and the
    // squad's name.
    const char* kind = source.kind == kSeriesAverages   ? "Series "
                       : source.kind == kCareerAverages ? "Career "
                                                        : "League ";
    return std::string(kind) + figures + " Averages - " + std::string(TextOfField(squad->name));
}

} // namespace

const SquadStructure* ListedSquad(const AveragesSource& source) {
    switch (source.kind) {
    case kSeriesAverages:
        // For a series the subject picks one of two sides, so it is checked before it indexes the
        // series' squads.
        return source.subject < 2 ? SquadAt(std::uint16_t(SeriesOf(source).squad[source.subject]))
                                  : nullptr;
    case kCareerAverages:
        return SquadAt(source.subject);
    case kLeagueAverages:
        return LeagueSlotOfSquad(source.subject) >= 0 ? SquadAt(source.subject) : nullptr;
    default:
        return nullptr;
    }
}

int ListedSlotCount(const AveragesSource& source) {
    const SquadStructure* squad = ListedSquad(source);
    if (squad == nullptr) {
        return 0;
    }
    return squad->playerCount < kSquadPlayerSlots ? squad->playerCount : kSquadPlayerSlots;
}

const PlayerStats* SlotStats(const AveragesSource& source, int slot) {
    const SquadStructure* squad = ListedSquad(source);
    // Once this check is passed the kind is one of the three, and for league averages the squad
    // has a slot in the league. The cases below rely on both.
    if (squad == nullptr || slot < 0 || slot >= ListedSlotCount(source)) {
        return nullptr;
    }
    switch (source.kind) {
    case kSeriesAverages:
        // The stats are indexed by squad slot first and by side second.
        return &SeriesOf(source).stats[slot][source.subject];
    case kCareerAverages: {
        const PlayerStructure* player = SlotPlayer(*squad, slot);
        return player != nullptr ? &player->career : nullptr;
    }
    default: {
        const int league = LeagueSlotOfSquad(source.subject);
        // Steps of kMaxLeagueSquads + 1 follow the diagonal of a grid kMaxLeagueSquads wide:
        // league slot 3 reads the cell at row 3, column 3, where a squad would meet itself. Its
        // figures are those of side 0.
        return &LeagueSeriesGrid[league * (kMaxLeagueSquads + 1)].stats[slot][0];
    }
    }
}

std::string SlotPlayerName(const AveragesSource& source, int slot) {
    const SquadStructure* squad = ListedSquad(source);
    if (squad == nullptr || slot < 0 || slot >= ListedSlotCount(source)) {
        return {};
    }
    // The series name comes from the squad record alone, so it needs no valid player number,
    // unlike the names of the other two kinds.
    if (source.kind == kSeriesAverages) {
        return std::string(TextOfField(squad->displayNames[slot]));
    }
    const PlayerStructure* player = SlotPlayer(*squad, slot);
    if (player == nullptr) {
        return {};
    }
    return PlayerFullName(*player);
}

std::string BattingAveragesTitle(const AveragesSource& source) {
    return Title(source, "Batting");
}

std::string BowlingAveragesTitle(const AveragesSource& source) {
    return Title(source, "Bowling");
}

std::string PointsAveragesTitle(const AveragesSource& source) {
    return source.kind == kLeagueAverages ? std::string() : Title(source, "Performance Points");
}
