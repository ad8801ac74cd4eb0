// Starting a Test and starting its replay.
#pragma once

#include "data/test_record.h"

// Handles the start of the Test of that index in the current series: the players' ratings, the
// Test record and the state of play, the starting conditions, the teams and the match logs;
// then the first innings is posted. An index outside the series ends the series.
void StartTest(int testIndex);

// Plays on with the match options the Test was started with, when it kept them (a replay, a
// resumed Test); the player's own are kept aside meanwhile.
void UseMatchOptionsOfTest(const TestStructure& test);

// Puts the player's own match options back once a replay or a resumed Test, which play with
// those their Test was started with, has ended.
void RestoreMatchOptionsAfterReplay();

// Prepares a played Test to be run again from its log and posts its first innings.
void StartTestReplay(int testIndex);

// Puts the menu items a replay greyed or enabled back as they stood when it began; nothing when
// no replay has begun since they were last put back.
void RestoreMenusAfterReplay();
