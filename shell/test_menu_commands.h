// The commands of the Test menu that a person uses while captaining a side.
#pragma once

// Whether a menu item is there and has no state flag: neither greyed nor disabled.
bool IsMenuItemOpen(int menuItem);

// A command of the Test menu runs only while both its toolbar button and its menu item are
// enabled.
bool IsCommandOpen(int button, int menuItem);

// Open the batting and the bowling aggression box, when the button and menu item of their
// command are enabled.
void BattingAggressionCommand();
void BowlingAggressionCommand();

// Opens the team aggression box, when the Team Aggression button and menu item are enabled.
void TeamAggressionCommand();

// Asks whether to declare, when the Declare Innings button and menu item are enabled; a
// declaration ends the innings.
void DeclareInningsCommand();
