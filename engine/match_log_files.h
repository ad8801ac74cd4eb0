// Naming and opening the ball-by-ball scorecard and the commentary log of a Test.
#pragma once

#include <string>

// The first "BBB-%04d.TXT" (or "COMM%04d.TXT") beside the database that does not exist yet;
// empty when every number up to 9999 is taken.
std::string NextBallByBallFileName();
std::string NextCommentaryFileName();

// Opens the Test's ball-by-ball file when the series asks for one (and, when asked, its
// commentary log), names them in the series and writes the ball-by-ball file's opening block.
// A log that cannot be opened is reported and left out.
void OpenMatchLogs(int testIndex, bool withCommentary);
