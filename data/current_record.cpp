// Constructors of the state of the Test in play.
#include "data/current_record.h"

#include <cstring>

#include "data/none.h"

namespace {

// Gives the state of the Test in play its starting values. InitCurrentStructure sets the day,
// conditions, marks, spells and texts and has InitPlayProgress reset the saved progress, while
// InitCurrentStructureTables empties the over strip. Both go through ClearOverCounters, so either
// leaves the over's counters at 0. Fields such as testIndex, striker and bowler are not set here.
void ClearOverCounters(CurrentStructure& current) {
    current.overStripColumn = 0;
    current.overStripRow = 0;
    current.legalBalls = 0;
    current.bowlerRunsAtOverStart = 0;
    current.inningsOver = 0;
}

} // namespace

void InitPlayProgress(PlayProgress& progress) {
    progress = PlayProgress{};
    // The marker goes in after the record is zeroed, and fills its four characters with no
    // terminating zero.
    std::memcpy(progress.marker, "PLAY", 4);
}

void InitCurrentStructure(CurrentStructure& current, std::uint16_t oversPerDay) {
    current.inningsIndex = 0;
    current.day = 1;
    current.oversToday = 0;
    // The field holds hhmm, so 800 is 08:00.
    current.timeOfDay = 800;
    current.minimumOversToday = oversPerDay;
    current.lastBatsmanOut = kNone16;
    current.target = 0;
    current.battingTeamMark = 0;
    current.fieldingTeamMark = 0;
    current.ballWear = 0;
    current.bounce = 0;
    current.outfield = 0;
    current.pitch = 0;
    current.weather = 0;
    current.protectedBatsman = kNone16;
    ClearOverCounters(current);
    std::memset(current.bowlerList, 0xFF, sizeof current.bowlerList);
    // Setting both bytes of a 16-bit entry to 0xFF makes it 65535, the value for unset.
    std::memset(current.setBattingAggression, 0xFF, sizeof current.setBattingAggression);
    std::memset(current.setBowlingAggression, 0xFF, sizeof current.setBowlingAggression);
    // The spell limits, the overs of the spell and the reserved field keep their old values.
    for (auto& fielder : current.fielders) {
        fielder.fatigue = 0;
        fielder.spellBalls = 0;
        fielder.spellMaidens = 0;
        fielder.spellRuns = 0;
        fielder.spellWickets = 0;
        fielder.spellNoBalls = 0;
        fielder.spellWides = 0;
    }
    for (auto& fielder : current.fielderRunsMark) {
        fielder.reserved = 0;
        fielder.runsMark = 0;
    }
    std::memset(current.highlights, 0, sizeof current.highlights);
    std::memset(current.sessions, 0, sizeof current.sessions);
    std::memset(current.reserved5398, 0, sizeof current.reserved5398);
    std::memset(current.tiredness, 0, sizeof current.tiredness);
    InitPlayProgress(current.progress);
}

void InitCurrentStructureTables(CurrentStructure& current) {
    std::memset(current.overStrip, 0xFF, sizeof current.overStrip);
    ClearOverCounters(current);
}

void ClearSpellFigures(FielderSpell& spell) {
    spell.spellBalls = 0;
    spell.spellMaidens = 0;
    spell.spellRuns = 0;
    spell.spellWickets = 0;
    spell.spellNoBalls = 0;
    spell.spellWides = 0;
}
