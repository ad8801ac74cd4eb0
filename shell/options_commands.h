// The commands of the Options menu: each opens its box and saves the options after it.
#pragma once

// Display Options; a new screen size resizes the main window and, during a Test a person
// watches, lays the match windows out again.
void DisplayOptionsCommand();
void AggressionOptionsCommand();
void GameOptionsCommand();
void MatchOptionsCommand();
void OutputOptionsCommand();
