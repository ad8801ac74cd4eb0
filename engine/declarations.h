// The per-over steps of the first three innings: aggression by progress and declarations.
#pragma once

// Each is true when the computer's batting side has declared: its innings is then in the declared
// state and the declaration is recorded in the Test's log.
bool AdjustAggressionByProgress(); // the first innings
bool AdjustAggressionByLead();     // the second innings

// The third innings; a person's batting side that has gone ahead in the match is first offered
// Declare Innings, on the toolbar and the menu.
bool CheckComputerDeclaration();
