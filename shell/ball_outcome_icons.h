// The icons that picture a delivery's outcome in the Over window.
#pragma once

#include <string>

struct BallOutcomeIcons {
    std::string first;  // empty when no icon pictures the outcome
    std::string second; // empty unless the outcome needs two icons
};

BallOutcomeIcons GetBallOutcomeIcons(int code);
