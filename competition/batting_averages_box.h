// The box that paints a squad's batting averages, best average first.
#pragma once

#include <cstdint>

// Shows the batting averages of a side (0 home, 1 away) of the current series (kind 1), or of a
// squad's careers (kind 2) or league figures (kind 4, nothing for a squad outside the league),
// over the main window; returns when it closes. Its File and HTML buttons save the batting and
// the bowling tables.
void RunBattingAveragesBox(std::uint16_t subject, std::uint16_t kind);
