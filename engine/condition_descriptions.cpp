// The five playing conditions of the Test in play as classes, icon names and descriptions.
#include "engine/condition_descriptions.h"

#include <algorithm>

#include "data/state.h"

namespace {

// Grades a condition of play and looks up its icon name and sentence. ConditionClass reduces the
// value held in Current to a class from 0 up, and the other two functions call it afresh each
// time, so their answers follow the state of play. Its caps are what keep the class inside the
// text tables.
constexpr int kGroundClasses = 5;
constexpr int kWeatherClasses = 9;

// In this and the tables below a text's place is its class. A table given too few texts would
// still compile and end in null pointers.
constexpr const char* kBallTexts[kGroundClasses] = {
    "The ball is nice and new.  Typical of a ball less than 15 overs old.",
    "The ball is starting to lose its shine.  Typical of a ball 15-29 overs old.",
    "The ball is starting to go soft.  Typical of a ball 30-44 overs old.",
    "The ball is getting old.  Typical of a ball 45-59 overs old.",
    "The ball is old and soft.  Typical of a ball 60+ overs old.",
};

constexpr const char* kPitchTexts[kGroundClasses] = {
    "A perfect batting pitch with no visible cracks.",
    "A fairly good batting pitch with a few cracks.",
    "A pitch with quite a few cracks.",
    "A pitch that is getting worn with cracks.",
    "A pitch with lots of cracks and worn parts.  Perfect for spinners.",
};

constexpr const char* kBounceTexts[kGroundClasses] = {
    "High bounce.  Just what the fast bowlers want.",
    "Good bounce with the occasional one lifting off a good length.",
    "Nice consistent bounce off a good length.",
    "Okay bounce with the odd one keeping low.",
    "Unpredictable bounce with quite a few keeping low.",
};

constexpr const char* kOutfieldTexts[kGroundClasses] = {
    "Very fast outfield.  Lots of boundaries likely to be scored.",
    "Fast outfield.",
    "Normal speed outfield.",
    "Slow outfield.",
    "Very slow outfield.  Boundaries will be hard to score.",
};

constexpr const char* kWeatherTexts[kWeatherClasses] = {
    "Very hot and sunny.  Not a cloud in the sky.",
    "Hot and sunny with very high light clouds.",
    "Fine and Sunny with light cloud.",
    "Cloudy with occasional breaks of sun.",
    "Cloudy.",
    "Overcast.",
    "Very overcast.",
    "Bad light - Play is not possible.",
    "Raining - Play is not possible.",
};

// The last class is open-ended: with a width of 150, 449 is class 2, 450 is class 3, and
// everything from 600 on is class 4.
int GroundClass(int value, int width) {
    return std::min(value / width, kGroundClasses - 1);
}

} // namespace

int ConditionClass(Condition condition) {
    switch (condition) {
    case Condition::Ball:
        return GroundClass(Current.ballWear, 25);
    case Condition::Pitch:
        return GroundClass(Current.pitch, 150);
    case Condition::Bounce:
        return GroundClass(Current.bounce, 100);
    case Condition::Outfield:
        return GroundClass(Current.outfield, 100);
    case Condition::Weather:
        // Weather has nine classes of five points: 34 is still very overcast, 35 is bad light, and
        // from 40 on it is raining.
        return std::min(Current.weather / 5, kWeatherClasses - 1);
    }
    return 0;
}

std::string ConditionIconName(Condition condition) {
    // Indexed by the enumerator's number, so the names must keep the order of Condition.
    constexpr const char* kNames[] = {"Ball_", "Pitch_", "Bounce_", "Outfield_", "Weather_"};
    return kNames[int(condition)] + std::to_string(ConditionClass(condition) + 1);
}

const char* ConditionDescription(Condition condition) {
    const int grade = ConditionClass(condition);
    switch (condition) {
    case Condition::Ball:
        return kBallTexts[grade];
    case Condition::Pitch:
        return kPitchTexts[grade];
    case Condition::Bounce:
        return kBounceTexts[grade];
    case Condition::Outfield:
        return kOutfieldTexts[grade];
    case Condition::Weather:
        return kWeatherTexts[grade];
    }
    return "";
}
