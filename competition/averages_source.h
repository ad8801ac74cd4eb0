// Whose averages a list shows: a side of a series, or a squad's career or league figures.
#pragma once

#include <cstdint>
#include <string>

#include "data/series_record.h"
#include "data/squad_record.h"
#include "data/stats_records.h"

inline constexpr std::uint16_t kSeriesAverages = 1;
inline constexpr std::uint16_t kCareerAverages = 2;
inline constexpr std::uint16_t kLeagueAverages = 4;

struct AveragesSource {
    // The side (0 home, 1 away) of the series for series averages, else a squad index.
    std::uint16_t subject = 0;
    std::uint16_t kind = kSeriesAverages;
    // The series of series averages; null for CurrentSeries.
    const SeriesStructure* series = nullptr;
};

// The squad whose players are listed; null when there is none: an index that names no squad, a
// squad outside the current league for league averages, or a kind of no meaning.
const SquadStructure* ListedSquad(const AveragesSource& source);

// The squad slots listed, 0 to 30.
int ListedSlotCount(const AveragesSource& source);

// The figures of the player in a squad slot; null when the slot holds none.
const PlayerStats* SlotStats(const AveragesSource& source, int slot);

// The squad's own name of the slot for series averages, else the player's initials and surname.
std::string SlotPlayerName(const AveragesSource& source, int slot);

// The lists' titles: "Series", "Career" or "League", the figures and the squad's name; empty
// without a squad. Points averages have no league title.
std::string BattingAveragesTitle(const AveragesSource& source);
std::string BowlingAveragesTitle(const AveragesSource& source);
std::string PointsAveragesTitle(const AveragesSource& source);
