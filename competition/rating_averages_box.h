// The box that paints a squad's performance points averages, best average first.
#pragma once

#include <cstdint>

// Shows the points averages of a side (0 home, 1 away) of the current series (kind 1) or of a
// squad's careers (kind 2) over the main window; returns when it closes. There are no league
// points averages: for kind 4 the box stays empty.
void RunRatingAveragesBox(std::uint16_t subject, std::uint16_t kind);
