// The checks a series or one-off Test set-up must pass before it is played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/message_box.h"

// What a set-up box holds when OK is pressed; 65535 for a squad or ground not chosen.
struct SetupRequest {
    std::uint16_t homeSquad;
    std::uint16_t awaySquad;
    bool oneOffTest;
    std::uint32_t testCount;    // a series' number of Tests as typed; 0 when no number
    std::uint16_t oneOffGround; // a one-off Test's ground
};

// The message of the first check that fails, and its icon.
struct SetupProblem {
    std::string text;
    platform::MessageIcon icon;
};

// Checks the request against the tables, in the order the user is told of problems; nothing
// when it may be played.
std::optional<SetupProblem> CheckSeriesSetup(const SetupRequest& request);
