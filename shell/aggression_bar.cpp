// The scroll bars on which an aggression (0 "Defensive" to 10 "Attacking") is set.
#include "shell/aggression_bar.h"

#include <algorithm>

namespace {

constexpr int kMostAggressive = 10;
constexpr int kPageStep = 5;

} // namespace

int AggressionAfterScroll(int value, platform::ScrollRequest request, int thumb) {
    switch (request) {
    case platform::kScrollLineLeft:
        value -= 1;
        break;
    case platform::kScrollLineRight:
        value += 1;
        break;
    case platform::kScrollPageLeft:
        value -= kPageStep;
        break;
    case platform::kScrollPageRight:
        value += kPageStep;
        break;
    case platform::kScrollThumbReleased:
        value = thumb;
        break;
    default:
        break;
    }
    return std::clamp(value, 0, kMostAggressive);
}
