// The result of a finished Test, its Man of the Match, and the counts and league points it adds.
#pragma once

// Decides the result from the last innings, stores the winner and the result text, counts the
// result in the series, the squads, the ground and a league (not in a replay), chooses the Man
// of the Match and tells the result.
void DecideTestResult();
