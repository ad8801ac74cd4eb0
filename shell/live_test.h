// Whether the current series has a Test still to be decided, and whether one is being played.
#pragma once

// The series has Tests and its last one is not decided.
bool IsSeriesUnfinished();
// The last Test of the series has begun and is not decided.
bool IsLiveTest();
