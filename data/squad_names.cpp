// The display names of a squad's player slots.
#include "data/squad_names.h"

#include <cstdio>
#include <string_view>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// Gives a squad's slots the names they are shown by. RebuildSquadDisplayNames looks up the player
// of a slot through the bounds check here, compares his surname with those of the other slots and
// writes the result into the squad record. The player table is only read, so the call must be
// repeated after a slot or a player's name changes.
const PlayerStructure* PlayerInSlot(const SquadStructure& squad, int slot) {
    const std::uint16_t index = std::uint16_t(squad.players[slot]);
    const int slots = TableCounts.players + kSparePlayerSlots;
    return PlayerTable != nullptr && index < slots ? &PlayerTable[index] : nullptr;
}

} // namespace

void RebuildSquadDisplayNames(SquadStructure& squad) {
    const int count = squad.playerCount < kSquadPlayerSlots ? squad.playerCount : kSquadPlayerSlots;
    for (int slot = 0; slot < count; ++slot) {
        const PlayerStructure* player = PlayerInSlot(squad, slot);
        if (player == nullptr) {
            continue;
        }
        const std::string_view surname = TextOfField(player->surname);
        bool shared = false;
        for (int other = 0; other < count && !shared; ++other) {
            const PlayerStructure* rival = PlayerInSlot(squad, other);
            // Slots are compared, not players, so a player held in two slots shares his surname
            // with himself and gets his initials.
            shared = other != slot && rival != nullptr && TextOfField(rival->surname) == surname;
        }
        if (!shared) {
            SetTextField(squad.displayNames[slot], surname);
            continue;
        }
        // As large as the field itself, so snprintf cuts a long name at 29 characters and its end
        // mark.
        char name[sizeof squad.displayNames[slot]];
        const std::string_view initials = TextOfField(player->initials);
        std::snprintf(name, sizeof name, "%.*s %.*s", int(surname.size()), surname.data(),
                      int(initials.size()), initials.data());
        SetTextField(squad.displayNames[slot], name);
    }
}
