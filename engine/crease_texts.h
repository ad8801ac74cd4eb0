// The texts of what happens at the crease: the declaration question, dismissals, a bowler's five
// wickets, a batsman's fifties and a partnership's fifties.
#pragma once

// Asks the batting side's captain whether to declare, with the lead; on Yes records the
// declaration and marks the innings declared. True when the captain declared.
bool ConfirmDeclaration();

// The dismissal of the last batsman out, and the bowler's figures once he has five wickets.
void WriteDismissalText();

// The striker has passed a multiple of fifty runs.
void WriteBattingMilestone();

// The partnership of the two batsmen, when the runs just added took it past a multiple of fifty.
void WritePartnershipMilestone(int runsAdded);
