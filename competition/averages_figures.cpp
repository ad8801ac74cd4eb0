// A player's figures as the averages lists and reports show them.
#include "competition/averages_figures.h"

#include <cinttypes>
#include <cstdio>

namespace {

// Text that does not fit in 48 bytes is cut off, not written past the end. The values pass through
// variable arguments, so each must match its place in the format.
template <class... Values> std::string Format(const char* format, Values... values) {
    char text[48];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Count(int value) {
    return Format("%d", value);
}

// Shown unsigned, so the whole range up to 65535 prints without a minus sign.
std::string UnsignedCount(std::uint16_t value) {
    return Format("%u", unsigned(value));
}

std::string Total(std::int32_t value) {
    return Format("%" PRId32, value);
}

std::string Average(float value) {
    return Format("%.2f", double(value));
}

} // namespace

void FormatBattingFigures(const BattingStats& batting, const FieldingStats& fielding,
                          BattingFigureTexts& texts) {
    texts.tests = Count(batting.tests);
    texts.innings = Count(batting.innings);
    texts.notOuts = Count(batting.notOuts);
    texts.runs = Total(batting.runs);
    const float average = batting.average;
    // A negative average marks a batsman who has none and becomes an empty text, which
    // AveragesPainter does not draw.
    texts.average = average >= 0.0f ? Average(average) : std::string();
    texts.highestScore = Count(batting.highestScore);
    texts.highestScoreNotOut = batting.highestScoreNotOut == 1;
    texts.hundreds = Count(batting.hundreds);
    texts.fifties = Count(batting.fifties);
    // The sum is computed as an int and cut back to 16 bits, so a total above 65535 would wrap
    // round.
    texts.catches = UnsignedCount(std::uint16_t(fielding.catches + fielding.keeperCatches));
    texts.stumpings = UnsignedCount(fielding.stumpings);
}

void FormatBowlingFigures(const BowlingStats& bowling, BowlingFigureTexts& texts) {
    const std::int32_t balls = bowling.ballsBowled;
    texts.tests = Count(bowling.tests);
    // Whole overs, a point, then the odd balls, so the last digit runs from 0 to 5 and is not a
    // decimal fraction: 125 balls give 20.5.
    texts.overs = Format("%" PRId32 ".%d", balls / 6, int(balls % 6));
    texts.maidens = UnsignedCount(bowling.maidens);
    texts.runs = Total(bowling.runsConceded);
    texts.wickets = UnsignedCount(bowling.wickets);
    const float average = bowling.average;
    // An average of 100000 or more stands for no wicket taken and becomes an empty text.
    texts.average = average < 100000.0f ? Average(average) : std::string();
    // Best figures are kept as two texts: 5 wickets for 32 runs give "5-" here and "32" in
    // bestRuns.
    texts.bestWickets = Format("%d-", int(bowling.bestWickets));
    texts.bestRuns = Count(bowling.bestRuns);
    texts.fiveWicketInnings = Count(bowling.fiveWicketInnings);
    texts.tenWicketTests = Count(bowling.tenWicketTests);
}

// There is no empty case for the average here; PointsFiguresOf turns away a player without a Test
// before it calls this.
void FormatPointsFigures(const PointsStats& points, PointsFigureTexts& texts) {
    texts.tests = Count(points.tests);
    texts.points = Total(points.points);
    texts.average = Average(points.averagePoints);
    texts.best = Count(points.bestPoints);
}

// The check comes before anything is written, so on false the caller's texts are unchanged. It
// looks at balls faced, not innings, so a man run out without facing a ball in his career has no
// row.
bool BattingFiguresOf(const AveragesSource& source, int slot, BattingFigureTexts& texts) {
    const PlayerStats* stats = SlotStats(source, slot);
    if (stats == nullptr || stats->batting.ballsFaced == 0) {
        return false;
    }
    texts.name = SlotPlayerName(source, slot);
    FormatBattingFigures(stats->batting, stats->fielding, texts);
    return true;
}

// As for batting, a slot without statistics and a player who has never bowled are told apart from
// nobody else: both give false.
bool BowlingFiguresOf(const AveragesSource& source, int slot, BowlingFigureTexts& texts) {
    const PlayerStats* stats = SlotStats(source, slot);
    if (stats == nullptr || stats->bowling.ballsBowled == 0) {
        return false;
    }
    texts.name = SlotPlayerName(source, slot);
    FormatBowlingFigures(stats->bowling, texts);
    return true;
}

bool PointsFiguresOf(const AveragesSource& source, int slot, PointsFigureTexts& texts) {
    const PlayerStats* stats = SlotStats(source, slot);
    if (stats == nullptr || stats->points.tests == 0) {
        return false;
    }
    texts.name = SlotPlayerName(source, slot);
    FormatPointsFigures(stats->points, texts);
    return true;
}
