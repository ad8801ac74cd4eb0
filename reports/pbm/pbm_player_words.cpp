// The words and skills the play-by-mail files show of a player.
#include "reports/pbm/pbm_player_words.h"

#include "reports/formatted.h"
#include "reports/player_figures.h"

// Turns the numbers stored for a player into the words and figures of the play-by-mail tables,
// with "" where a name lookup gives null, so that callers can write the result unchecked.
const char* PbmBattingClassWord(int battingClass) {
    const char* name = BattingClassName(battingClass);
    return name != nullptr ? name : "";
}

const char* PbmBowlingTypeWord(int bowlingType) {
    const char* name = BowlingTypeName(bowlingType);
    return name != nullptr ? name : "";
}

const char* PbmFieldingTypeWord(int fieldingType, PbmFile file) {
    // The value is matched whole, not bit by bit: 3 gives "", not a mix of 1 and 2.
    switch (fieldingType) {
    case 1:
        return "Poor";
    case 2:
        return file == PbmFile::SquadsFile ? "Normal" : "Ordinary";
    case 4:
        return "Slip";
    case 8:
        return "Specialist";
    case 16:
        return "Wkt Keeper";
    default:
        return "";
    }
}

const char* PbmMoraleWord(const PlayerStructure& player) {
    return player.injuryTests != 0 ? "Injured" : MoraleWord(player.morale);
}

std::string PbmBowlingSkill(const PlayerStructure& player, PbmFile file) {
    // Type -1 hides a stored skill too: skill 40 then shows as "0" or "".
    if (player.bowlingSkill == 0 || player.bowlingType == -1) {
        return file == PbmFile::SquadsFile ? "0" : "";
    }
    return Formatted("%d", int(player.bowlingSkill));
}
