// Starting a Test and starting its replay.
#pragma once

// Handles the start of the Test of that index in the current series: the players' ratings, the
// Test record and the state of play, the starting conditions, the teams and the match logs;
// then the first innings is posted. An index outside the series ends the series.
void StartTest(int testIndex);

// Puts the player's own match options back once a replay, which plays with those its Test was
// played with, has ended.
void RestoreMatchOptionsAfterReplay();

// Prepares a played Test to be run again from its log and posts its first innings.
void StartTestReplay(int testIndex);
