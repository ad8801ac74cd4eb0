// The country record, held only in memory.
#pragma once

#include <cstdint>

#include "data/stats_records.h"

#pragma pack(push, 2)

struct CountryStructure {
    char name[21];
    char shortName[21];
    ResultsBlock results;
};

#pragma pack(pop)

static_assert(sizeof(CountryStructure) == 52);

void InitCountryStructure(CountryStructure& country, std::int32_t number);
