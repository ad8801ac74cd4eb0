// Times of day as hhmm numbers, moved on by minutes with the match clock's single carry.
#pragma once

// A plain hhmm sum whose last two digits read 60 or more moves on by 40, once.
constexpr int CarryClock(int hhmm) {
    return hhmm % 100 >= 60 ? hhmm + 40 : hhmm;
}

constexpr int AddClockMinutes(int hhmm, int minutes) {
    return CarryClock(hhmm + minutes);
}
