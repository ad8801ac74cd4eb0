// The engine's one pseudo-random generator (splitmix64), each draw a value modulo its range.
#include "engine/random_generator.h"

#include "engine/state.h"

namespace {

std::uint32_t NextValue() {
    // Only tests script values.
    if (Random.scriptedLeft != 0) [[unlikely]] {
        --Random.scriptedLeft;
        return Random.scripted[Random.nextScripted++];
    }
    std::uint64_t z = (Random.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The top 31 bits of the last step, z ^ (z >> 31): the shifted part reaches none of them.
    return std::uint32_t(z >> 33);
}

} // namespace

void SeedRandom(std::uint64_t seed) {
    Random.state = seed;
}

int Draw(int n) {
    if (n <= 0) {
        return 0;
    }
    return int(NextValue() % std::uint32_t(n));
}

void ScriptRandomValues(std::vector<std::uint32_t> values) {
    Random.scripted = std::move(values);
    Random.nextScripted = 0;
    Random.scriptedLeft = Random.scripted.size();
}
