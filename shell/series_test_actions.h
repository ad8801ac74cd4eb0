// What the series summary does for one of its Tests: its scoreboards and match points, and its
// scoreboard printed, saved as text or HTML or mailed.
#pragma once

// Each works on Test n (0-5) of CurrentSeries, numbered as the series shows it, and leaves the
// state of play and the Test and innings in play as they were.
void ViewTestScoreboards(int n);
// The long scorecard when the output options ask for it, else the one-page scorecard.
void PrintTestScorecard(int n);
void SaveTestScoreboardText(int n);
void SaveTestScoreboardHtml(int n);
void MailTestScoreboard(int n);
