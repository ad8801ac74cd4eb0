// The process-wide state of the match engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The generator's state and the values a test has scripted for it.
struct RandomState {
    std::uint64_t state;
    std::vector<std::uint32_t> scripted;
    std::size_t nextScripted;
};

extern RandomState Random;

// Puts the engine's state back as it is at start-up.
void ResetEngineState();
