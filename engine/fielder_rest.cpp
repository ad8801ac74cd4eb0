// The fielders' rest: their fatigue falls during overs, breaks and stoppages.
#include "engine/fielder_rest.h"

#include <cstdint>

#include "data/state.h"

void RestFielders(int n) {
    for (auto& fielder : Current.fielders) {
        const int fatigue = fielder.fatigue;
        fielder.fatigue = std::uint16_t(fatigue > n ? fatigue - n : 0);
    }
}

void RestFieldersAfterOver() {
    for (auto& fielder : Current.fielders) {
        fielder.fatigue = std::uint16_t(fielder.fatigue - (fielder.fatigue != 0));
    }
}
