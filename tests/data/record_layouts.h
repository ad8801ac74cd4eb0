// What each constructor writes, by byte offset, as the stored layouts document it.
#pragma once

#include <cstddef>

#include "tests/support/layout_image.h"

// Declares functions that describe the starting values of one record on a LayoutImage. The
// argument at is where that record begins in the image, so a record nested in a larger one is
// described by passing its offset there.
void ExpectNewBattingStats(LayoutImage& image, std::size_t at);
void ExpectNewBowlingStats(LayoutImage& image, std::size_t at);
void ExpectNewPointsStats(LayoutImage& image, std::size_t at);
void ExpectNewPlayerStats(LayoutImage& image, std::size_t at);
// The 44 bytes a player shares with a series' player copy.
void ExpectNewPlayerCore(LayoutImage& image, std::size_t at, int number);
void ExpectNewPlayer(LayoutImage& image, std::size_t at, int number);
void ExpectNewSquad(LayoutImage& image, std::size_t at, int number);
void ExpectNewGround(LayoutImage& image, std::size_t at, int number);
void ExpectNewCountry(LayoutImage& image, std::size_t at, int number);
void ExpectNewRecordsRow(LayoutImage& image, std::size_t at);
void ExpectNewInnings(LayoutImage& image, std::size_t at);
void ExpectNewTest(LayoutImage& image, std::size_t at);
// Covers the play state only: the 22 words at offset 6 that ExpectNewTest empties are not
// described here.
void ExpectTestReadyForReplay(LayoutImage& image, std::size_t at);
void ExpectNewSeries(LayoutImage& image, std::size_t at);
void ExpectNewCurrent(LayoutImage& image, std::size_t at, int oversPerDay);
void ExpectNewCurrentTables(LayoutImage& image, std::size_t at);
void ExpectNewLeague(LayoutImage& image, std::size_t at);
