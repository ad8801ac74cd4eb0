// The commands of the File menu that write and read the saved position, and the resumption of
// what was in play when it was saved.
#pragma once

// Write Data: saves the position, saying so, and marks the place in the ball-by-ball log; a save
// that fails says why and marks nothing.
void WriteDataCommand();

// Keeps in the state of play where the chain of the Test stands, for the position about to be
// saved to go on from.
void KeepPlayStepOfPosition();

// Read Data: loads the saved position and, when that succeeded, sets the menu for it and goes on
// with what was in play: a Test from the step it was saved at, with its match logs continued, or
// the series between Tests. A position that cannot be loaded changes nothing.
void ResumeSavedPosition();
