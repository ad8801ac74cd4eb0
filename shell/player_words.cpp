// The words the match windows and the team and bowler boxes show of a player.
#include "shell/player_words.h"

#include "engine/text_format.h"

// Numbers from a player's record become display words here, with a fixed word wherever a name
// lookup gives null or a value is out of range. The squad row functions put an injury ahead of
// morale and selection.
const char* BattingClassWord(int battingClass) {
    const char* name = BattingClassName(battingClass);
    return name != nullptr ? name : "Unknown";
}

const char* BowlingTypeWord(int bowlingType) {
    // The keeper's -1 is answered before the lookup, so BowlingTypeName is not asked about it.
    if (bowlingType == -1) {
        return "Wkt Keeper";
    }
    const char* name = BowlingTypeName(bowlingType);
    return name != nullptr ? name : "";
}

const char* SquadRowBowlingType(int bowlingType) {
    const char* word = BowlingTypeWord(bowlingType);
    return *word != '\0' ? word : "Unknown";
}

const char* FitnessWord(int fatigue) {
    constexpr struct {
        int below;
        const char* word;
    } kWords[] = {{8, "Supreme"}, {16, "Very Fit"}, {24, "Fit"},
                  {32, "Okay"},   {40, "Tiring"},   {56, "Tired"}};
    // Limits ascend and are exclusive, so the first match is the right one: 15 gives "Very Fit",
    // 16 gives "Fit", and 56 or more falls through to "Exhausted".
    for (const auto& entry : kWords) {
        if (fatigue < entry.below) {
            return entry.word;
        }
    }
    return "Exhausted";
}

const char* SquadRowMorale(const PlayerStructure& player) {
    static const char* const kWords[] = {"Rock Bottom", "Bad",  "Poor", "Okay",
                                         "Fair",        "Good", "High", "Sky High"};
    if (player.injuryTests != 0) {
        return "Injured";
    }
    return player.morale >= 0 && player.morale <= 7 ? kWords[player.morale] : "Unknown";
}

std::string SquadRowStatus(const PlayerStructure& player, int pickNumber) {
    if (player.injuryTests != 0) {
        // An injured player shows his Tests even if he has a pick number: 1 gives "1 Test", 3
        // gives "3 Tests".
        const int tests = player.injuryTests;
        return Format("%d Test%s", tests, tests == 1 ? "" : "s");
    }
    return pickNumber > 0 ? Format("  Player No.%d  ", pickNumber) : std::string("Not Selected");
}
