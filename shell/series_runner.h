// Plays and replays the Tests of the current series through the main window's message chain
// with nobody at the screen: every pause for a click is answered at once.
#pragma once

#include <cstdint>

#include "data/test_record.h"

// Hands every queued message on until none is left, clicking whenever play waits. Returns the
// number of messages handled.
std::int64_t RunChainUnattended();

// The same until a message handed on leaves the state the test given looks for (true), or
// nothing is left to hand on (false).
bool RunChainUntil(bool (*reached)());

// Makes a main window for the chain to post to, with the engine's steps installed.
void OpenUnattendedMainWindow();

// Plays the series from the Test index of the state of play to its end, starting each Test as
// the command to play the next one would. Returns the number of messages handled.
std::int64_t PlaySeriesUnattended();

// Replays a played Test of the series and copies the Test as the replay left it; afterwards
// the series and its captains are put back as they were before the replay. False when the
// replay stopped on a damaged record.
bool ReplayTestUnattended(int testIndex, TestStructure& replayed);
