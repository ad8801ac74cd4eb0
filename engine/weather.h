// The weather of the Test in play: each day's draw and the change after every over; and the
// outfield's change overnight.
#pragma once

#include "data/test_record.h"

// Weather values: class = value / 5, from very hot and sunny (0) to rain (8).
inline constexpr int kBadLightWeather = 35;
inline constexpr int kHighestWeather = 44;
// The wettest the outfield gets.
inline constexpr int kHighestOutfield = 499;

// Draws and records the weather of a new day; a replay reads it back.
void DrawDailyWeather();

// Dries or soaks the outfield, then changes the weather by one step and records it; a replay
// reads the weather back.
void UpdateWeatherAndOutfield();

// The outfield of a new day, the day already counted: the night's draw less the given number is
// added, within 0-499, and kept with the Test. A replay takes the kept outfield instead, or draws
// anew for a Test that kept none.
void ChangeOutfieldOvernight(int less);

// Marks the Test as keeping its overnight outfields, none of them drawn yet.
void StartKeepingNightOutfields(TestStructure& test);
