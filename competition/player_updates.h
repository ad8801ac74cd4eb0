// What a finished Test does to its players: performance points, morale and ratings.
#pragma once

// For each of the Test's 22 players: his performance points added to his series and career
// points, his morale moved by the result and the points, and his three ratings updated. The
// statistics of the Test must already have raised his Tests counts.
void UpdatePlayersAfterTest();

// The performance points of a Test's batting, bowling and fielding points, in extended precision.
int PerformancePoints(int battingPoints, int bowlingPoints, int fieldingPoints);
