// The ground record of the database.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/stats_records.h"

#pragma pack(push, 2)

// The eleven weather weights of a ground, in stored order.
struct WeatherWeights {
    std::uint8_t verySunny;
    std::uint8_t sunny;
    std::uint8_t fine;
    std::uint8_t partlyCloudy;
    std::uint8_t cloudy;
    std::uint8_t overcast;
    std::uint8_t veryOvercast;
    std::uint8_t badLight;
    std::uint8_t rain;
    std::uint8_t changeability; // 1 rare to 12 often
    std::uint8_t showerLength;  // 1 short to 12 long
};

// How much a ground helps each bowling type, in the order of the types' bit values.
struct GroundHelp {
    std::int8_t size; // -3 small to 3 large
    std::int8_t offSpin;
    std::int8_t legSpin;
    std::int8_t slow;
    std::int8_t medium;
    std::int8_t mediumFast;
    std::int8_t fastMedium;
    std::int8_t fast;
};

struct GroundStructure {
    char name[21];
    GroundHelp help;
    std::uint8_t padding29;
    ResultsBlock results;
    std::uint8_t timesSet; // 1 = the fields from start of play on are valid
    std::uint8_t padding41;
    std::uint16_t startOfPlay; // hhmm
    std::uint16_t sunset;      // hhmm
    WeatherWeights weather;
    std::uint8_t pitch;
    std::uint8_t bounce;
    std::uint8_t padding59;
};

#pragma pack(pop)

static_assert(sizeof(WeatherWeights) == 11);
static_assert(sizeof(GroundHelp) == 8);
static_assert(sizeof(GroundStructure) == 60);
static_assert(offsetof(GroundStructure, help) == 21);
static_assert(offsetof(GroundStructure, results) == 30);
static_assert(offsetof(GroundStructure, timesSet) == 40);
static_assert(offsetof(GroundStructure, startOfPlay) == 42);
static_assert(offsetof(GroundStructure, weather) == 46);
static_assert(offsetof(GroundStructure, pitch) == 57);

void SetDefaultGroundHelp(GroundHelp& help);
void SetDefaultWeatherWeights(WeatherWeights& weather);

// A new ground named from its number; the padding bytes are kept.
void InitGroundStructure(GroundStructure& ground, std::int32_t number);
