// The texts of what happens at the crease: the declaration question, dismissals, a bowler's five
// wickets, a batsman's fifties and a partnership's fifties.
#pragma once

#include <algorithm>

#include "data/state.h"

// Asks the batting side's captain whether to declare, with the lead; on Yes records the
// declaration and marks the innings declared. True when the captain declared.
bool ConfirmDeclaration();

// The dismissal of the last batsman out, and the bowler's figures once he has five wickets.
void WriteDismissalText();

// The striker has passed a multiple of fifty runs.
void WriteBattingMilestone();

// The texts of a partnership that has just passed a multiple of fifty. Cold: most runs pass
// none, and the check for it stays lean when this is kept apart.
[[gnu::cold]] void WritePartnershipTexts(int partnership);

// The partnership of the two batsmen, when the runs just added took it past a multiple of fifty.
// Defined here, as every scoring ball asks it.
inline void WritePartnershipMilestone(int runsAdded) {
    const InningsStructure& innings = *CurrentInnings;
    const int fallen = std::min<int>(innings.wickets, 10);
    const int partnership =
        innings.runs - (fallen > 0 ? innings.fallOfWickets[fallen - 1].total : 0);
    // The runs took it past a fifty when fewer of its runs lie past its last fifty than were
    // added (an unsigned remainder, the cheaper one); a negative partnership counts from the
    // fifty below it.
    const int pastFifty =
        partnership >= 0 ? int(unsigned(partnership) % 50u) : (partnership % 50 + 50) % 50;
    if (pastFifty < runsAdded) {
        WritePartnershipTexts(partnership);
    }
}
