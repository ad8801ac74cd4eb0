// The commands of the Test menu that a person uses while captaining a side.
#pragma once

// Opens the team aggression box, when the Team Aggression button and menu item are enabled.
void TeamAggressionCommand();
