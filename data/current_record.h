// The state of the Test in play.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

// A fielder's fatigue and his current spell, kept by the computer captain.
struct FielderSpell {
    std::uint16_t fatigue;
    std::uint16_t reserved;
    std::uint16_t spellLimit; // overs
    std::uint16_t spellOvers;
    std::uint16_t normalSpell;
    std::uint16_t longestSpell;
    std::uint16_t spellBalls;
    std::uint8_t spellMaidens;
    std::uint8_t padding15;
    std::uint16_t spellRuns;
    std::uint8_t spellWickets;
    std::uint8_t spellNoBalls;
    std::uint8_t spellWides;
    std::uint8_t padding21;
};

struct FielderRunsMark {
    std::uint16_t reserved;
    std::int16_t runsMark; // runs conceded when his aggression last moved
};

inline constexpr int kOverStripRows = 8;
inline constexpr int kOverStripMarks = 12;

struct OverStripRow {
    std::uint16_t head;
    std::uint16_t ballMarks[kOverStripMarks];
    std::uint16_t batsmanMarks[kOverStripMarks];
};

// The step of play a Test goes on with when its saved position is read back.
enum ResumeStep : std::uint16_t {
    kResumeBeforeOver = 0, // the next over is still to start
    kResumeInOver = 1,     // the over has begun: its next delivery is due
    kResumeOverEnd = 2,
    kResumeInningsEnd = 3,
    kResumeInningsStart = 4,
    kResumeTestEnd = 5,
};
inline constexpr std::uint16_t kLastResumeStep = kResumeTestEnd;

// What the engine keeps of the Test in play beside its stored records.
struct EnginePlayState {
    // The weather stoppage steps of a day after the fifth, which has no counter in the Test
    // record: the day and its steps so far.
    std::uint16_t lateStoppageDay;
    std::uint16_t lateStoppageSteps;
    // The days on which lunch and tea were taken, so that a weather stoppage that took one early
    // does not take it again when play reaches its time.
    std::uint16_t lunchTakenDay;
    std::uint16_t teaTakenDay;
    // 1 when the computer captain chose the bowlers of a new day: the next over end only swaps
    // ends.
    std::uint16_t newDayBowlersChosen;
};

// What the engine and the main window keep of the Test in play beside the fields of the state of
// play: cleared with them when a Test or its replay starts, and saved with a position.
struct PlayProgress {
    char marker[4]; // "PLAY" once kept; a position from an older file has none
    EnginePlayState engine;
    // Where play stood when the position was saved: a ResumeStep and the innings the engine
    // worked on (the one just ended while the next is still to start).
    std::uint16_t resumeStep;
    std::uint16_t inningsInPlay;
    std::uint8_t reserved[4];
};

inline constexpr int kHighlightLines = 24;
inline constexpr int kSessionLines = 16;

struct CurrentStructure {
    std::uint16_t testIndex; // 65535 none
    std::uint16_t inningsIndex;
    std::uint16_t day;
    std::uint16_t oversToday;
    std::uint16_t timeOfDay; // hhmm
    std::uint16_t minimumOversToday;
    std::uint16_t overNumber;
    std::uint16_t striker;
    std::uint16_t nonStriker;
    std::uint16_t lastBatsmanOut;
    std::uint16_t shownBatsmen[2];
    std::uint16_t bowler;
    std::uint16_t otherBowler;
    std::uint16_t target;
    std::uint16_t overStripColumn;
    std::uint16_t overStripRow;
    std::uint16_t rotationPosition;
    std::uint16_t rotationLength;
    std::uint16_t rotationsCompleted;
    std::int16_t battingTeamMark;
    std::int16_t fieldingTeamMark;
    std::uint16_t ballOvers;
    std::uint16_t ballWear;
    std::uint16_t bounce;
    std::uint16_t outfield;
    std::uint16_t pitch;
    std::uint16_t weather;
    std::uint16_t legalBalls;
    std::uint16_t lastOutcome;
    std::uint16_t overRowTop;
    std::uint16_t nextBallIconLeft;
    std::uint16_t reserved64;
    std::uint16_t sideBattingFirst;
    std::uint16_t sideFieldingFirst;
    std::uint16_t protectedBatsman; // 65535 none
    std::uint16_t comingBowler;
    std::uint16_t bowlerButtonCount;
    std::uint16_t bowlerRunsAtOverStart;
    std::uint16_t overRowsShown;
    std::uint16_t inningsOver;
    std::uint16_t battingAggression[11];
    std::uint16_t bowlingAggression[11];
    std::uint16_t teamAggression[2];
    PlayProgress progress;
    std::uint16_t bowlerList[11][2];
    std::uint16_t frontLineBowlers[2];
    std::uint16_t rotationBowlers[2];
    std::uint16_t setBattingAggression[11][11]; // per batsman against each bowler, 65535 unset
    std::uint16_t setBowlingAggression[11][11]; // per bowler against each batsman, 65535 unset
    FielderSpell fielders[11];
    std::int16_t batsmanRunsMark[11];
    FielderRunsMark fielderRunsMark[11];
    OverStripRow overStrip[kOverStripRows];
    std::uint16_t useSeriesCopies;
    char highlights[kHighlightLines][100];
    char sessions[kSessionLines][100];
    std::uint16_t reserved5398[11];
    std::uint16_t tiredness[11][2];
};

#pragma pack(pop)

static_assert(sizeof(FielderSpell) == 22);
static_assert(sizeof(OverStripRow) == 50);
static_assert(sizeof(EnginePlayState) == 10);
static_assert(sizeof(PlayProgress) == 22);
static_assert(sizeof(CurrentStructure) == 5464);
static_assert(offsetof(CurrentStructure, target) == 28);
static_assert(offsetof(CurrentStructure, battingTeamMark) == 40);
static_assert(offsetof(CurrentStructure, legalBalls) == 56);
static_assert(offsetof(CurrentStructure, protectedBatsman) == 70);
static_assert(offsetof(CurrentStructure, inningsOver) == 80);
static_assert(offsetof(CurrentStructure, battingAggression) == 82);
static_assert(offsetof(CurrentStructure, teamAggression) == 126);
static_assert(offsetof(CurrentStructure, progress) == 130);
static_assert(offsetof(CurrentStructure, bowlerList) == 152);
static_assert(offsetof(CurrentStructure, setBattingAggression) == 204);
static_assert(offsetof(CurrentStructure, setBowlingAggression) == 446);
static_assert(offsetof(CurrentStructure, fielders) == 688);
static_assert(offsetof(CurrentStructure, batsmanRunsMark) == 930);
static_assert(offsetof(CurrentStructure, fielderRunsMark) == 952);
static_assert(offsetof(CurrentStructure, overStrip) == 996);
static_assert(offsetof(CurrentStructure, useSeriesCopies) == 1396);
static_assert(offsetof(CurrentStructure, highlights) == 1398);
static_assert(offsetof(CurrentStructure, sessions) == 3798);
static_assert(offsetof(CurrentStructure, reserved5398) == 5398);
static_assert(offsetof(CurrentStructure, tiredness) == 5420);

// Nothing of the Test in play kept yet, with the marker that says the record holds its fields.
void InitPlayProgress(PlayProgress& progress);

// Sets the state a Test starts with; the over strip and over counters are
// InitCurrentStructureTables'.
void InitCurrentStructure(CurrentStructure& current, std::uint16_t oversPerDay);

// Clears what a fielder has bowled in his current spell: balls, maidens, runs, wickets, no-balls
// and wides (not its overs).
void ClearSpellFigures(FielderSpell& spell);

// Empties the over strip and sets the over's counters to 0.
void InitCurrentStructureTables(CurrentStructure& current);
