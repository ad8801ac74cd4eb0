// Constructors of the squad record and its league block.
#include "data/squad_record.h"

#include <cstring>

#include "data/none.h"
#include "data/text_field.h"

// Puts a squad record and its league block into the state of a new, empty squad.
// InitSquadStructure sets the name, the slots and the results, then calls InitSquadLeagueBlock for
// the block inside the record. Neither clears the whole memory: the block's kept byte and the
// squad's oldFormatTexts, for example, keep what they held, so fresh records should start from
// zeroed memory.
void InitSquadLeagueBlock(SquadLeagueBlock& block) {
    std::memset(block.first, 255, sizeof block.first);
    std::memset(block.second, 5, sizeof block.second);
    std::memset(block.third, 5, sizeof block.third);
    std::memset(block.fourth, 0, sizeof block.fourth);
    std::memset(block.fifth, 0, sizeof block.fifth);
    std::memset(block.sixth, 0, sizeof block.sixth);
    std::memset(block.seventh, 255, sizeof block.seventh);
    for (int i = 0; i < 3; ++i) {
        block.counts[i] = 0;
        block.indices[i] = kNone16;
    }
}

void InitSquadStructure(SquadStructure& squad, std::int32_t number) {
    SetNumberedName(squad.name, "Squad No. ", number);
    SetTextField(squad.shortName, "ABC");
    squad.playerCount = 0;
    squad.groundCount = 0;
    for (auto& player : squad.players) {
        // Stored signed, so readers cast back to 16 bits unsigned before testing for an empty
        // slot.
        player = std::int16_t(kNone16);
    }
    for (auto& ground : squad.grounds) {
        ground = std::int16_t(kNone16);
    }
    squad.reservedCleared = 0;
    ClearResultsBlock(squad.results);
    squad.reservedNone = kNone16;
    InitSquadLeagueBlock(squad.leagueBlock);
    squad.leagueSlot = std::int16_t(kNone16);
}
