// The match's highlights: the latest notable events, each behind the time it happened.
#include "engine/highlights.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/clock_time.h"
#include "engine/match_screen.h"
#include "engine/pace_class.h"

namespace {

// A line end becomes two blanks (one that opens the text is dropped); every other character
// below the blank is dropped. Characters of the game's character set above it are kept.
std::string CleanedText(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            if (i != 0) {
                cleaned += "  ";
            }
        } else if (c >= ' ' && c != 0x7F) {
            cleaned += char(c);
        }
    }
    return cleaned;
}

std::string TimeStamp() {
    int time = Current.timeOfDay;
    if (time == 0) {
        return "";
    }
    const int balls = Current.legalBalls;
    if (balls >= 1 && balls <= 5) {
        time = CarryClock(time + GetBowlerPaceClass() * balls / 6);
    }
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d  ", time / 100 % 100, time % 100);
    return stamp;
}

} // namespace

void AddHighlight(std::string_view text) {
    std::memmove(Current.highlights[0], Current.highlights[1],
                 sizeof Current.highlights - sizeof Current.highlights[0]);
    SetTextField(Current.highlights[kHighlightLines - 1], TimeStamp() + CleanedText(text));
    if (const auto draw = InstalledMatchScreen().drawHighlights) {
        draw();
    }
}
