// The bowler's pace class: the kind of his pace, and the minutes his over takes.
#include "engine/pace_class.h"

#include <array>
#include <cstdint>

namespace {

constexpr int PaceClassByRule(int bowlingType) {
    switch (bowlingType) {
    case -1:
        return 2;
    case 1:
    case 2:
    case 4:
    case 8:
        return 3;
    case 64:
        return 5;
    default:
        return 4;
    }
}

// The classes of the types -1 to 64 at the type plus one, read in place of the switch as the clock
// and the delivery ask for them all the time; every other type is of class 4.
constexpr auto kPaceClasses = [] {
    std::array<std::uint8_t, 66> classes{};
    for (int type = -1; type <= 64; ++type) {
        classes[std::size_t(type + 1)] = std::uint8_t(PaceClassByRule(type));
    }
    return classes;
}();

} // namespace

int PaceClassOfBowlingType(int bowlingType) {
    const unsigned index = unsigned(bowlingType + 1);
    return index < kPaceClasses.size() ? kPaceClasses[index] : 4;
}
