// The "Current Conditions" block the match logs get at the start of innings, days and sessions.
#include "engine/conditions_text.h"

#include <cstring>
#include <string_view>

#include "engine/condition_descriptions.h"
#include "engine/match_logs.h"
#include "engine/text_format.h"

namespace {

void WriteToBothLogs(std::string_view text) {
    WriteBallByBallText(text);
    WriteCommentaryText(text);
}

void WriteConditionLine(const char* label, Condition condition) {
    char line[128];
    FormatText(line, sizeof line, "%s: %s\n", label, ConditionDescription(condition));
    WriteToBothLogs(line);
}

} // namespace

void WriteConditionsText() {
    if (!AnyMatchLogOpen()) {
        return;
    }
    WriteToBothLogs("\nCurrent Conditions\n\n");
    // The ball's line has only its first sentence.
    const char* ball = ConditionDescription(Condition::Ball);
    const int firstSentence = int(std::strcspn(ball, "."));
    char line[128];
    FormatText(line, sizeof line, "Ball     : %.*s.\n", firstSentence, ball);
    WriteToBothLogs(line);
    WriteConditionLine("Pitch    ", Condition::Pitch);
    WriteConditionLine("Bounce   ", Condition::Bounce);
    WriteConditionLine("Outfield ", Condition::Outfield);
    WriteConditionLine("Weather  ", Condition::Weather);
}
