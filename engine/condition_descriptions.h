// The five playing conditions of the Test in play as classes, icon names and descriptions.
#pragma once

#include <string>

enum class Condition { Ball, Pitch, Bounce, Outfield, Weather };

inline constexpr Condition kConditions[] = {Condition::Ball, Condition::Pitch, Condition::Bounce,
                                            Condition::Outfield, Condition::Weather};

// The condition's class, 0-based: ball wear / 25, pitch / 150, bounce / 100 and outfield / 100,
// each at most 4; weather / 5, at most 8.
int ConditionClass(Condition condition);

// "Ball_1" to "Weather_9": the condition's name with its class + 1.
std::string ConditionIconName(Condition condition);

// The sentence that describes the condition's class.
const char* ConditionDescription(Condition condition);
