// The weather of the Test in play: each day's draw and the change after every over.
#pragma once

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
