// Naming and opening the ball-by-ball scorecard and the commentary log of a Test.
#pragma once

// Opens the Test's ball-by-ball file when the series asks for one (and, when asked, its
// commentary log), names them in the series and writes the ball-by-ball file's opening block.
// Each log is a new file beside the database, "BBB-%04d.TXT" or "COMM%04d.TXT" with the first
// number up to 9999 whose name stands there in no case and as no link. A log that cannot be
// created is reported and left out.
void OpenMatchLogs(int testIndex, bool withCommentary);

// Opens the logs of the Test (its record in the series) that the series names again, when the
// series asks for them, and goes on in them from a saved position. A name that is not a bare log
// name beside the database, or a log that cannot be opened, is reported and left out.
void ReopenMatchLogs(int testRecord);
