// The texts of a chance that was missed or turned down, graded by how hard it was, and where
// they go.
#include "engine/escape_texts.h"

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/timed_commentary.h"
#include "platform/message_box.h"

namespace {

// The words before "chance", each with its blank.
const char* ChanceWords(EscapeGrade grade) {
    // The very hard grade leaves the switch for the last return, so every path returns words, and
    // a grade outside the enum would read as very hard too.
    switch (grade) {
    case EscapeGrade::kVerySimple:
        return "very simple ";
    case EscapeGrade::kSimple:
        return "simple ";
    case EscapeGrade::kPlain:
        // The sentences already have "a " before these words, so an empty string gives "a chance"
        // with a single blank.
        return "";
    case EscapeGrade::kHard:
        return "hard ";
    case EscapeGrade::kVeryHard:
        break;
    }
    return "very hard ";
}

// The words of the appeal between the batsman and the bowler.
const char* AppealWords(EscapeGrade grade) {
    switch (grade) {
    case EscapeGrade::kVerySimple:
        return " survived a very close LBW appeal by ";
    case EscapeGrade::kSimple:
        return " survived a close LBW appeal by ";
    case EscapeGrade::kPlain:
        return " survived a LBW appeal by ";
    // Both hard grades share one wording here, though GradeLbwAppeal goes no further than kHard.
    case EscapeGrade::kHard:
    case EscapeGrade::kVeryHard:
        break;
    }
    return " easily survived a LBW appeal by ";
}

} // namespace

// The smaller the margin, the closer the appeal, and each limit belongs to the closer grade: 10 is
// very close, 11 close, 40 plain and 41 easily survived.
EscapeGrade GradeLbwAppeal(int margin) {
    if (margin <= 10) {
        return EscapeGrade::kVerySimple;
    }
    if (margin <= 20) {
        return EscapeGrade::kSimple;
    }
    return margin <= 40 ? EscapeGrade::kPlain : EscapeGrade::kHard;
}

// The middle bands are narrow: 31 to 33 is simple, 34 to 36 plain and 37 to 40 hard, while
// everything from 41 up is very hard.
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

// This scale is much shorter than the stumping one, so the two graders can't be exchanged: a
// difficulty of 8 is hard here but very simple for a stumping.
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

MatchText LbwAppealText(EscapeGrade grade, const char* batsman, const char* bowler) {
    MatchText text;
    text << batsman << AppealWords(grade) << bowler << ".";
    return text;
}

MatchText MissedStumpingText(EscapeGrade grade, const char* keeper, const char* batsman,
                             const char* bowler) {
    MatchText text;
    // The line end splits the sentence for display; AddHighlight later turns it into two blanks,
    // so the highlight stays on one line.
    text << keeper << " missed a " << ChanceWords(grade) << "chance to stump " << batsman
         << "\noff " << bowler << ".";
    return text;
}

MatchText DroppedCatchText(EscapeGrade grade, const char* fielder, const char* batsman,
                           const char* bowler) {
    MatchText text;
    text << fielder << " dropped " << batsman << ", a " << ChanceWords(grade) << "chance off\n"
         << bowler << ".";
    return text;
}

MatchText MissedRunOutText(EscapeGrade grade, const char* fielder, const char* batsman) {
    MatchText text;
    text << fielder << " missed a " << ChanceWords(grade) << "chance to run out " << batsman << ".";
    return text;
}

// messageBit is a bit's position, not a mask: 3 tests the value 8. It must stay within the width
// of an unsigned int for the shift to be defined.
void WriteEscape(const MatchText& escape, int messageBit, const char* caption) {
    const std::string_view text = escape.view();
    if (IsInteractivePlay() && (Options.messageBits & (1u << messageBit)) != 0) {
        platform::ShowMessageBox(text, caption);
    }
    // The option silences only the message box; the written records get the text in any case,
    // including when play isn't watched.
    WriteBallByBallBreak(text);
    AddHighlight(text);
    WriteTimedCommentary(text);
    WriteCommentaryText("\n");
}
