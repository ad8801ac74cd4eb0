// The player record's constructor.
#include "data/player_record.h"

#include <cstring>

#include "data/text_field.h"

// Builds display text from player records and resets their fields. InitPlayerStructure sets a
// numbered name and starting traits, then has ClearRatingsAndCareer wipe the results, which can
// also be called alone to keep name and skills. The class and type names may be null, so callers
// must test them before use.
std::string PlayerFullName(const PlayerStructure& player) {
    std::string name(TextOfField(player.initials));
    if (!name.empty()) {
        name += ' ';
    }
    name += TextOfField(player.surname);
    return name;
}

const char* BattingClassName(int battingClass) {
    // 0x24 is read as 4, an all-rounder; two low bits together, such as 3, match no case.
    switch (battingClass & 0x1F) {
    case 1:
        return "Opener";
    case 2:
        return "Specialist";
    case 4:
        return "All Rounder";
    case 8:
        return "Late Order";
    case 16:
        return "Tail";
    default:
        return nullptr;
    }
}

const char* BowlingTypeName(int bowlingType) {
    // Compared whole, without a mask, so 33 gives null although its low bit is off spin.
    switch (bowlingType) {
    case 1:
        return "Off Spin";
    case 2:
        return "Leg Spin";
    case 4:
        return "Slow";
    case 8:
        return "Medium";
    case 16:
        return "Medium Fast";
    case 32:
        return "Fast Medium";
    case 64:
        return "Fast";
    default:
        return nullptr;
    }
}

bool IsUnusedPlayer(const PlayerStructure& player) {
    // A record with initials but no surname still counts as used here, though PlayerListEntries
    // leaves it out.
    return player.surname[0] == '\0' && player.initials[0] == '\0';
}

void ClearRatingsAndCareer(PlayerStructure& player) {
    player.battingRating = 0;
    player.bowlingRating = 0;
    player.fieldingRating = 0;
    player.highestBattingRating = 0;
    player.highestBowlingRating = 0;
    player.highestFieldingRating = 0;
    std::memset(player.battingRatingHistory, 0, sizeof player.battingRatingHistory);
    std::memset(player.bowlingRatingHistory, 0, sizeof player.bowlingRatingHistory);
    std::memset(player.fieldingRatingHistory, 0, sizeof player.fieldingRatingHistory);
    InitPlayerStats(player.career);
}

void InitPlayerStructure(PlayerStructure& player, std::int32_t number) {
    SetNumberedName(player.surname, "Player No. ", number);
    SetTextField(player.initials, "");
    player.injuryTests = 0;
    // Class 0 has no name, so BattingClassName returns null until a class is set.
    player.battingClass = 0;
    player.bowlingType = 0;
    player.fieldingType = 0;
    player.morale = 3;
    player.battingPosition = 0;
    player.battingSkill = 0;
    player.bowlingSkill = 0;
    player.paceFigure = 0;
    player.fieldingSkill = 0;
    ClearRatingsAndCareer(player);
}
