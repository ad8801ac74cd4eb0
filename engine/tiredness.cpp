// The players' recovery from tiredness during the breaks of a Test.
#include "engine/tiredness.h"

#include "data/state.h"

void RecoverTiredness(std::uint16_t n) {
    for (int position = 0; position < 11; ++position) {
        for (int side = 0; side < 2; ++side) {
            const std::uint16_t tiredness = Current.tiredness[position][side];
            Current.tiredness[position][side] = tiredness > n ? std::uint16_t(tiredness - n) : 0;
        }
    }
}
