// The texts of a chance that was missed or turned down, graded by how hard it was, and where
// they go.
#include "engine/escape_texts.h"

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "platform/message_box.h"

namespace {

// The words before "chance", each with its blank.
const char* ChanceWords(EscapeGrade grade) {
    switch (grade) {
    case EscapeGrade::kVerySimple:
        return "very simple ";
    case EscapeGrade::kSimple:
        return "simple ";
    case EscapeGrade::kPlain:
        return "";
    case EscapeGrade::kHard:
        return "hard ";
    case EscapeGrade::kVeryHard:
        break;
    }
    return "very hard ";
}

} // namespace

EscapeGrade GradeLbwAppeal(int margin) {
    if (margin <= 10) {
        return EscapeGrade::kVerySimple;
    }
    if (margin <= 20) {
        return EscapeGrade::kSimple;
    }
    return margin <= 40 ? EscapeGrade::kPlain : EscapeGrade::kHard;
}

EscapeGrade GradeStumping(int difficulty) {
    if (difficulty <= 30) {
        return EscapeGrade::kVerySimple;
    }
    if (difficulty <= 33) {
        return EscapeGrade::kSimple;
    }
    if (difficulty <= 36) {
        return EscapeGrade::kPlain;
    }
    return difficulty <= 40 ? EscapeGrade::kHard : EscapeGrade::kVeryHard;
}

EscapeGrade GradeCatchOrRunOut(int difficulty) {
    if (difficulty <= 3) {
        return EscapeGrade::kVerySimple;
    }
    if (difficulty <= 5) {
        return EscapeGrade::kSimple;
    }
    if (difficulty <= 7) {
        return EscapeGrade::kPlain;
    }
    return difficulty == 8 ? EscapeGrade::kHard : EscapeGrade::kVeryHard;
}

std::string LbwAppealText(EscapeGrade grade, const char* batsman, const char* bowler) {
    switch (grade) {
    case EscapeGrade::kVerySimple:
        return Format("%s survived a very close LBW appeal by %s.", batsman, bowler);
    case EscapeGrade::kSimple:
        return Format("%s survived a close LBW appeal by %s.", batsman, bowler);
    case EscapeGrade::kPlain:
        return Format("%s survived a LBW appeal by %s.", batsman, bowler);
    case EscapeGrade::kHard:
    case EscapeGrade::kVeryHard:
        break;
    }
    return Format("%s easily survived a LBW appeal by %s.", batsman, bowler);
}

std::string MissedStumpingText(EscapeGrade grade, const char* keeper, const char* batsman,
                               const char* bowler) {
    return Format("%s missed a %schance to stump %s\noff %s.", keeper, ChanceWords(grade), batsman,
                  bowler);
}

std::string DroppedCatchText(EscapeGrade grade, const char* fielder, const char* batsman,
                             const char* bowler) {
    return Format("%s dropped %s, a %schance off\n%s.", fielder, batsman, ChanceWords(grade),
                  bowler);
}

std::string MissedRunOutText(EscapeGrade grade, const char* fielder, const char* batsman) {
    return Format("%s missed a %schance to run out %s.", fielder, ChanceWords(grade), batsman);
}

void WriteEscape(const std::string& text, int messageBit, const char* caption) {
    if (IsInteractivePlay() && (Options.messageBits & (1u << messageBit)) != 0) {
        platform::ShowMessageBox(text, caption);
    }
    WriteBallByBallBreak(text);
    AddHighlight(text);
    WriteTimedCommentary(text);
    WriteCommentaryText("\n");
}
