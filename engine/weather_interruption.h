// Bad light or rain that stops play, and what the stoppage costs.
#pragma once

// Plays out a stoppage until play can go on, the day or the Test ends; 1 when the innings is over.
int CheckWeatherInterruption();

// Whether bad light or rain has stopped play in the innings in progress.
bool IsPlayStoppedByWeather();
