// Checks of the series, league and state of play read from a saved position or an archive.
#include "data/loaded_records.h"

#include <algorithm>
#include <cstring>

#include "data/loaded_text.h"
#include "data/match_log_names.h"
#include "data/none.h"
#include "data/squad_record.h"
#include "data/state.h"
#include "data/text_field.h"

namespace {

// The first version whose state of play keeps its last two tables.
constexpr std::uint32_t kFirstVersionWithTiredness = 20006;
constexpr int kSides = 2;
constexpr int kXIPositions = 11;
constexpr int kInningsOfTest = 4;

// A stored index that is none or below the bound, whether the field is signed or not.
bool NoneOrBelow(std::int32_t value, int bound) {
    // A none read from a signed field arrives as -1 and from an unsigned one as 65535, and
    // IsNone16 takes both. Another negative value, such as -2, fails.
    return IsNone16(value) || (value >= 0 && value < bound);
}

// An 8-bit none needs its own test: 255 widened to 32 bits is not kNone16 and would fail against a
// bound of 11.
bool NoneOrBelow8(std::uint8_t value, int bound) {
    return value == kNone8 || value < bound;
}

// Entry keeps the signedness of the field, so each value is widened as it was stored, and N keeps
// the loop within the array.
template <class Entry, std::size_t N> bool AllNoneOrBelow(const Entry (&entries)[N], int bound) {
    for (const Entry entry : entries) {
        if (!NoneOrBelow(entry, bound)) {
            return false;
        }
    }
    return true;
}

// The indices here are XI positions, not squad slots. Ten wickets are allowed because
// fallOfWickets has ten entries.
bool IsSoundInnings(const InningsStructure& innings) {
    if (!NoneOrBelow(innings.battingSide, kSides) || !NoneOrBelow(innings.fieldingSide, kSides) ||
        !NoneOrBelow(innings.keeper, kXIPositions) || innings.wickets > 10 ||
        !AllNoneOrBelow(innings.battingOrder, kXIPositions) ||
        !AllNoneOrBelow(innings.bowlingOrder, kXIPositions)) {
        return false;
    }
    for (const BatsmanInnings& batsman : innings.batsmen) {
        if (!NoneOrBelow8(batsman.bowler, kXIPositions) ||
            !NoneOrBelow8(batsman.fielder, kXIPositions)) {
            return false;
        }
    }
    for (const FallOfWicket& wicket : innings.fallOfWickets) {
        if (!NoneOrBelow8(wicket.batsmanOut, kXIPositions) ||
            !NoneOrBelow8(wicket.otherBatsman, kXIPositions)) {
            return false;
        }
    }
    return true;
}

// Unlike an innings, the XIs and keepers here hold slots of the squad, so they are checked against
// kSquadPlayerSlots. The man of the match has -1 as his none, so his position may run from -1 to
// 10 and his side from -1 to 1.
bool IsSoundTest(const TestStructure& test) {
    if (!NoneOrBelow(test.tossWinner, kSides) || !NoneOrBelow(test.winner, kSides) ||
        !AllNoneOrBelow(test.keeper, kSquadPlayerSlots) || test.manOfTheMatchPosition < -1 ||
        test.manOfTheMatchPosition >= kXIPositions || test.manOfTheMatchSide < -1 ||
        test.manOfTheMatchSide >= kSides) {
        return false;
    }
    for (const auto& position : test.xi) {
        if (!AllNoneOrBelow(position, kSquadPlayerSlots)) {
            return false;
        }
    }
    for (const InningsStructure& innings : test.innings) {
        if (!IsSoundInnings(innings)) {
            return false;
        }
    }
    return true;
}

// The counts are checked first because playerCount then bounds the loop over players. A counted
// player may not be negative, so a none of -1 fails there, while a ground may be none at any place
// in its array.
bool IsSoundCopy(const SeriesSquadCopy& copy) {
    if (copy.playerCount > kSquadPlayerSlots || copy.groundCount > kSquadGroundSlots) {
        return false;
    }
    for (int i = 0; i < copy.playerCount; ++i) {
        if (copy.players[i] < 0) {
            return false;
        }
    }
    for (const std::int16_t ground : copy.grounds) {
        if (!IsNone16(ground) && ground < 0) {
            return false;
        }
    }
    return true;
}

// Empty, or a bare name of the log's pattern beside the database.
bool IsSoundLogName(MatchLog log, const char (&name)[13]) {
    // A log name has twelve characters, such as BBB-0001.TXT, which with its NUL fill the thirteen
    // bytes.
    return name[0] == '\0' || IsMatchLogFileName(log, TextOfField(name));
}

// The word is read as signed before it is clamped, so 65535 counts as -1 and becomes 0, not 10; a
// stored 12 becomes 10. A none would be lost here, so matrices that can hold one go through
// ClampSetAggressions.
std::uint16_t ClampedAggression(std::uint16_t stored) {
    return std::uint16_t(std::clamp<int>(std::int16_t(stored), 0, 10));
}

template <std::size_t N> void ClampAggressions(std::uint16_t (&words)[N]) {
    for (std::uint16_t& word : words) {
        word = ClampedAggression(word);
    }
}

// The matrices' unset entries stay unset; the others are brought within range.
void ClampSetAggressions(std::uint16_t (&matrix)[11][11]) {
    for (auto& row : matrix) {
        for (std::uint16_t& entry : row) {
            if (!IsNone16(entry)) {
                entry = ClampedAggression(entry);
            }
        }
    }
}

// Outside a play-by-mail league the last Test having no winner and the time of day are enough. A
// play-by-mail league also needs a Test index, and the Test it leads to must be in progress.
bool IsLiveTestOf(const CurrentStructure& current, const SeriesStructure& series,
                  const LeagueStructure& league) {
    const bool playByMail = league.kind == kPlayByMailLeague;
    if (playByMail && IsNone16(current.testIndex)) {
        return false;
    }
    const int tests = series.testCount;
    // The count is tested before tests - 1 is used as an index, so a count of 0 or one beyond the
    // array returns false without reading a Test.
    if (tests == 0 || tests > kMaxSeriesTests || !IsNone16(series.tests[tests - 1].winner) ||
        current.timeOfDay < 800) {
        return false;
    }
    if (!playByMail) {
        return true;
    }
    // The record number is compared with the array's length before it is used to read a Test.
    const int record = TestRecordIndex(series, current.testIndex);
    return record < kMaxSeriesTests && IsTestInProgress(series.tests[record]);
}

} // namespace

// The text fields are ended first, because the log names are read as text further down. A series
// that fails has therefore already been changed. Test records beyond testCount are checked too, so
// unused ones must also hold none or values in range.
bool PrepareLoadedSeries(SeriesStructure& series) {
    EndTextFields(series);
    if (series.testCount > kMaxSeriesTests || series.oneOffTestNumber >= kMaxSeriesTests) {
        return false;
    }
    for (const TestStructure& test : series.tests) {
        if (!IsSoundTest(test)) {
            return false;
        }
    }
    for (const SeriesSquadCopy& copy : series.squadCopy) {
        if (!IsSoundCopy(copy)) {
            return false;
        }
    }
    for (int test = 0; test < kMaxSeriesTests; ++test) {
        if (!IsSoundLogName(MatchLog::BallByBall, series.ballByBallNames[test]) ||
            !IsSoundLogName(MatchLog::Commentary, series.commentaryNames[test])) {
            return false;
        }
    }
    return true;
}

bool PrepareLoadedLeague(LeagueStructure& league) {
    EndTextFields(league);
    return league.squadCount >= 0 && league.squadCount <= kMaxLeagueSquads;
}

bool PrepareLoadedStateOfPlay(CurrentStructure& current) {
    EndTextFields(current);
    PlayProgress& progress = current.progress;
    if (std::memcmp(progress.marker, "PLAY", 4) != 0) {
        InitPlayProgress(progress);
        // An inningsIndex of 4, one past the last innings, is allowed, but inningsInPlay must name
        // a real one, so 4 becomes 3. This follows InitPlayProgress, which would otherwise
        // overwrite it.
        progress.inningsInPlay = std::min<std::uint16_t>(current.inningsIndex, kInningsOfTest - 1);
    }
    return NoneOrBelow(current.testIndex, kMaxSeriesTests) &&
           current.inningsIndex <= kInningsOfTest && progress.resumeStep <= kLastResumeStep &&
           progress.inningsInPlay < kInningsOfTest;
}

// Neither record needs converting, whatever the version, so the bytes stay as read.
void UpgradeSeriesStructure(SeriesStructure&, std::uint32_t) {}
void UpgradeLeagueStructure(LeagueStructure&, std::uint32_t) {}

// The clamping does not depend on the version, so it also applies to records of the present one.
// The clearing below is for files before 20006, whose bytes in these two tables are not kept.
void UpgradeCurrentStructure(CurrentStructure& current, std::uint32_t version,
                             const SeriesStructure& series, const LeagueStructure& league) {
    if (IsLiveTestOf(current, series, league)) {
        ClampAggressions(current.teamAggression);
        ClampAggressions(current.battingAggression);
        ClampAggressions(current.bowlingAggression);
        ClampSetAggressions(current.setBattingAggression);
        ClampSetAggressions(current.setBowlingAggression);
    }
    if (version < kFirstVersionWithTiredness) {
        std::memset(current.reserved5398, 0, sizeof current.reserved5398);
        std::memset(current.tiredness, 0, sizeof current.tiredness);
    }
}

// The bytes must hold squads x squads cells, with cellSize no larger than a SeriesStructure. The
// cells are built apart from the grid, so a failure leaves the grid as it was and cells partly
// filled.
bool ReadLoadedGrid(const char* bytes, std::size_t cellSize, int squads, std::uint32_t version,
                    std::vector<SeriesStructure>& cells) {
    cells.clear();
    cells.reserve(std::size_t(squads) * std::size_t(squads));
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            // Starting from the present cell matters when cellSize is smaller than the record: the
            // fields past the stored bytes then keep the grid's values, or zeros when there is no
            // grid.
            cells.push_back(LeagueSeriesGrid != nullptr
                                ? LeagueSeriesGrid[LeagueGridIndex(home, away)]
                                : SeriesStructure{});
            SeriesStructure& cell = cells.back();
            std::memcpy(static_cast<void*>(&cell), bytes, cellSize);
            bytes += cellSize;
            UpgradeSeriesStructure(cell, version);
            if (!PrepareLoadedSeries(cell)) {
                return false;
            }
        }
    }
    return true;
}

// The cells are stored close together, but the grid has ten to a row: with 4 squads, home 1 and
// away 2 is stored cell 6 and grid cell 12. LeagueSeriesGrid must not be null, and grid cells
// beyond the squads are left alone.
void PutLoadedGrid(const std::vector<SeriesStructure>& cells, int squads) {
    std::size_t next = 0;
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            LeagueSeriesGrid[LeagueGridIndex(home, away)] = cells[next++];
        }
    }
}
