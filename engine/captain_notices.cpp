// The texts that announce the computer captain's bowling decisions.
#include "engine/captain_notices.h"

#include <cstdio>

#include "data/state.h"
#include "engine/test_access.h"

namespace {

const char* DisplayName(int position) {
    return XIDisplayName(FieldingSide(), position);
}

} // namespace

void FormatStartingBowlers(char (&text)[kNoticeLength], int first, int second) {
    std::snprintf(text, sizeof text, "Starting bowlers are %.30s & %.30s.", DisplayName(first),
                  DisplayName(second));
}

void FormatBowlingChange(char (&text)[kNoticeLength], int replaced, int newBowler) {
    const FielderSpell spell = Current.fielders[replaced];
    char overs[16];
    if (spell.spellBalls % 6 == 0) {
        std::snprintf(overs, sizeof overs, "%d", spell.spellBalls / 6);
    } else {
        std::snprintf(overs, sizeof overs, "%d.%d", spell.spellBalls / 6, spell.spellBalls % 6);
    }
    std::snprintf(text, sizeof text, "%.30s [%s-%d-%d-%d] has been replaced by %.30s.",
                  DisplayName(replaced), overs, spell.spellMaidens, spell.spellRuns,
                  spell.spellWickets, DisplayName(newBowler));
}

void FormatNewBall(char (&text)[kNoticeLength]) {
    std::snprintf(text, sizeof text, "%.21s have taken the new ball.",
                  SideSquad(FieldingSide()).name);
}
