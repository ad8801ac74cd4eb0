// Commentary texts behind the time of day of the delivery in play.
#include "engine/timed_commentary.h"

#include <cstdio>

#include "data/state.h"
#include "engine/match_logs.h"
#include "engine/present_ball_time.h"
#include "engine/state.h"
#include "engine/text_format.h"

void WriteTimedCommentaryToLog(std::string_view text) {
    char time[16] = "       ";
    if (Current.timeOfDay != 0) {
        const int now = PresentBallTime();
        FormatText(time, sizeof time, "%02d:%02d  ", now / 100, now % 100);
    }
    std::fputs(time, CommentaryFile);
    WriteCommentaryText(text);
}
