// The names a Test's reports give its squads, players and ground.
#include "reports/scorecard_names.h"

#include "data/squad_record.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// Turns a side, an XI position or a Test number into the text a scorecard prints. A player is
// reached in steps: the series gives the side's squad, the Test's XI gives a slot in that squad,
// and the slot leads to a display name or to a player index. A step that meets an index out of
// range, or a table not there, ends the search with an empty string, so callers can print the
// result without a test.
const SquadStructure* SideSquad(const SeriesStructure& series, int side) {
    if (SquadTable == nullptr || side < 0 || side > 1) {
        return nullptr;
    }
    const int index = series.squad[side];
    // The bound takes in the spare squad slots after the counted ones, so a series whose squads
    // sit there still gets its names. SquadAt stops at the count and gives null for them.
    return index >= 0 && index < TableCounts.squads + kSpareSquadSlots ? &SquadTable[index]
                                                                       : nullptr;
}

// The squad slot of the player at an XI position, or -1 when there is none.
int XISlot(const TestStructure& test, int side, int position) {
    if (position < 0 || position > 10) {
        return -1;
    }
    // The position comes first and the side second, the reverse of the parameter order here.
    const int slot = test.xi[position][side];
    return slot >= 0 && slot < kSquadPlayerSlots ? slot : -1;
}

} // namespace

std::string SideSquadName(const SeriesStructure& series, int side) {
    const SquadStructure* squad = SideSquad(series, side);
    return squad != nullptr ? std::string(TextOfField(squad->name)) : std::string();
}

std::string XIDisplayName(const SeriesStructure& series, const TestStructure& test, int side,
                          int position) {
    const SquadStructure* squad = SideSquad(series, side);
    const int slot = XISlot(test, side, position);
    if (squad == nullptr || slot < 0) {
        return {};
    }
    return std::string(TextOfField(squad->displayNames[slot]));
}

std::string XIFullName(const SeriesStructure& series, const TestStructure& test, int side,
                       int position) {
    const SquadStructure* squad = SideSquad(series, side);
    const int slot = XISlot(test, side, position);
    if (squad == nullptr || slot < 0 || PlayerTable == nullptr) {
        return {};
    }
    const int index = squad->players[slot];
    // Spare player slots are accepted as well, to match the spare squads that SideSquad lets
    // through.
    if (index < 0 || index >= TableCounts.players + kSparePlayerSlots) {
        return {};
    }
    return PlayerFullName(PlayerTable[index]);
}

std::string TestGroundName(const SeriesStructure& series, int testIndex) {
    if (testIndex < 0 || testIndex >= kMaxSeriesTests) {
        return {};
    }
    return std::string(TextOfField(series.groundCopy[testIndex].name));
}
