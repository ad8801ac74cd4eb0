// The texts of a chance that was missed or turned down, graded by how hard it was, and where
// they go.
#pragma once

#include "engine/match_text.h"

// How hard the chance was: for an LBW appeal how close it was, with kHard for "easily".
enum class EscapeGrade { kVerySimple, kSimple, kPlain, kHard, kVeryHard };

// An LBW appeal, by how far the appeal's draw lay above the bowler's skill.
EscapeGrade GradeLbwAppeal(int margin);
// A stumping chance by its difficulty 0-79; a catch or run out by its difficulty 0-14.
EscapeGrade GradeStumping(int difficulty);
EscapeGrade GradeCatchOrRunOut(int difficulty);

MatchText LbwAppealText(EscapeGrade grade, const char* batsman, const char* bowler);
MatchText MissedStumpingText(EscapeGrade grade, const char* keeper, const char* batsman,
                             const char* bowler);
MatchText DroppedCatchText(EscapeGrade grade, const char* fielder, const char* batsman,
                           const char* bowler);
MatchText MissedRunOutText(EscapeGrade grade, const char* fielder, const char* batsman);

// Shows the text under the caption while play is watched and the message bit is set, and writes
// it to the ball-by-ball scorecard, the highlights and the commentary.
void WriteEscape(const MatchText& text, int messageBit, const char* caption);
