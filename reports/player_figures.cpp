// The wordings and career figures of one player.
#include "reports/player_figures.h"

#include <cinttypes>

#include "data/text_field.h"
#include "reports/formatted.h"

// Turns one player's stored numbers into the words and figures the reports show. The word
// functions map a code or a range to a fixed wording and have a fallback for values outside it,
// and the batting and bowling type wordings join two such parts. CareerTextsOf formats the whole
// career in one pass and leaves a text empty where a figure has no value, so callers can print or
// skip it without doing arithmetic. Nothing here changes the player or keeps anything between
// calls.
std::string RatingChangeText(int difference) {
    // Narrowing comes before the sign test, so a difference that wrapped still reads as a loss:
    // 65522 becomes -14 and gives "[-14]". The format supplies the minus itself; only a gain needs
    // its plus written out.
    const std::int16_t change = std::int16_t(difference);
    if (change > 0) {
        return Formatted("[+%d]", int(change));
    }
    return change < 0 ? Formatted("[%d]", int(change)) : std::string();
}

const char* MoraleWord(int morale) {
    static const char* const kWords[] = {"Rock Bottom", "Bad",  "Poor", "Okay",
                                         "Fair",        "Good", "High", "Sky High"};
    return morale >= 0 && morale <= 7 ? kWords[morale] : "Unknown";
}

// Each bound belongs to the next style: 39 is "Defensive", 40 is "Stroke Playing", 60 and above is
// "Slogging". A negative rate also counts as "Defensive".
const char* BattingStyleWord(int scoringRate) {
    return scoringRate < 40   ? "Defensive"
           : scoringRate < 50 ? "Stroke Playing"
           : scoringRate < 60 ? "Aggressive"
                              : "Slogging";
}

const char* BowlingRoleWord(int role) {
    // The match is on the whole value, not on single bits, so a role of 192 (128 + 64) gives "".
    switch (role) {
    case 128:
        return "New Ball ";
    case 64:
        return "Main ";
    case 16:
        return "Support ";
    case 8:
        return "Occasional ";
    case 4:
        return "Very Occasional ";
    default:
        return "";
    }
}

std::string BattingTypeWording(const PlayerStructure& player) {
    std::string wording = std::string(BattingStyleWord(player.scoringRate)) + " ";
    // Only the low five bits choose the words, so 0x22 is read as 2, "Specialist Batsman". No bit
    // or several bits among the five give the unknown wording.
    switch (player.battingClass & 0x1F) {
    case 1:
        return wording + "Opening Batsman";
    case 2:
        return wording + "Specialist Batsman";
    case 4:
        return wording + "All Rounder Batsman/Bowler";
    case 8:
        return wording + "Late Order Batsman";
    case 16:
        return wording + "Tailender Batsman";
    default:
        return wording + "Unknown Type Batsman";
    }
}

namespace {

const char* BowlingTypeWords(int type) {
    switch (type) {
    // The marker of a keeper, the same value ShownFieldingSkill tests. It adds no words, so the
    // joined wording is empty when the role has no word either.
    case -1:
        return "";
    case 1:
        return "Off Spin Bowler";
    case 2:
        return "Leg Spin Bowler";
    case 4:
        return "Slow Bowler";
    case 8:
        return "Medium Bowler";
    case 16:
        return "Medium Fast Bowler";
    case 32:
        return "Fast Medium Bowler";
    case 64:
        return "Fast Bowler";
    default:
        return "Unknown Type Bowler";
    }
}

// A rate to two decimals, or nothing when there is nothing to divide by.
std::string Rate(double dividend, double divisor) {
    // Testing for zero first keeps "inf" and "nan" out of the reports. The divisors passed in are
    // whole counters, so the exact comparison is enough.
    return divisor == 0.0 ? std::string() : Formatted("%.2f", dividend / divisor);
}

} // namespace

std::string BowlingTypeWording(const PlayerStructure& player) {
    return std::string(BowlingRoleWord(player.bowlingRole)) + BowlingTypeWords(player.bowlingType);
}

const char* FieldingTypeWording(int fieldingType) {
    switch (fieldingType) {
    case 1:
        return "Poor Fielder";
    case 2:
        return "Ordinary Fielder";
    case 4:
        return "Slip Fielder";
    case 8:
        return "Specialist Fielder";
    case 16:
        return "Wicket Keeper";
    default:
        return "Unknown Type Fielder";
    }
}

int ShownFieldingSkill(const PlayerStructure& player) {
    // A keeper's skill is held in bowlingSkill and shown as it stands; for others a fieldingSkill
    // of 7 shows as 21.
    return player.bowlingType == -1 ? player.bowlingSkill : player.fieldingSkill * 3;
}

// The labels are string literals, so the returned lines stay valid after the call; the ratings are
// copies and do not follow later changes to the player.
std::array<RatingLine, 3> RatingLinesOf(const PlayerStructure& player) {
    return {{
        {"Batting", player.battingRating, "Highest Batting", player.highestBattingRating},
        {"Bowling", player.bowlingRating, "Highest Bowling", player.highestBowlingRating},
        {"Fielding", player.fieldingRating, "Highest Fielding", player.highestFieldingRating},
    }};
}

PlayerCareerTexts CareerTextsOf(const PlayerStructure& player) {
    const BattingStats& batting = player.career.batting;
    const BowlingStats& bowling = player.career.bowling;
    const FieldingStats& fielding = player.career.fielding;
    const PointsStats& points = player.career.points;
    // The counters are read as the signed numbers they hold.
    const int innings = std::int16_t(batting.innings);
    const int hundreds = std::int16_t(batting.hundreds);
    const int fifties = std::int16_t(batting.fifties);
    const int fours = std::int16_t(batting.fours);
    const int sixes = std::int16_t(batting.sixes);
    PlayerCareerTexts texts;
    texts.innings = Formatted("%d", innings);
    texts.notOuts = Formatted("%d", int(std::int16_t(batting.notOuts)));
    texts.runs = Formatted("%" PRId32, batting.runs);
    // A negative average stands for no value and leaves the text empty, while a true average of
    // nought still shows as "0.00".
    if (batting.average >= 0.0f) {
        texts.average = Formatted("%.2f", double(batting.average));
    }
    texts.highest = Formatted("%d", int(batting.highestScore));
    if (batting.highestScoreNotOut == 1) {
        texts.highest += '*';
    }
    texts.hundreds = Formatted("%d", hundreds);
    texts.fifties = Formatted("%d", fifties);
    // The share of innings that reached fifty: 3 hundreds and 5 fifties in 40 innings give
    // "20.00". With neither, the text stays empty instead of "0.00".
    if (hundreds + fifties > 0) {
        texts.fiftiesShare = Rate((hundreds + fifties) * 100.0, innings);
    }
    texts.ballsFaced = Formatted("%" PRId32, batting.ballsFaced);
    // Runs per hundred balls: 450 from 900 give "50.00". A player without a run gets no rate, even
    // if he has faced balls.
    if (batting.runs > 0) {
        texts.strikeRate = Rate(batting.runs * 100.0, batting.ballsFaced);
    }
    texts.fours = Formatted("%d", fours);
    texts.sixes = Formatted("%d", sixes);
    // The share of the runs that came in boundaries: 10 fours and 2 sixes are 52 runs, which out
    // of 130 give "40.00".
    if (fours + sixes > 0) {
        texts.boundaryShare = Rate((fours * 4.0 + sixes * 6.0) * 100.0, batting.runs);
    }
    // Whole overs and the balls left over, not a decimal fraction: 125 balls are "20.5".
    texts.overs =
        Formatted("%" PRId32 ".%d", bowling.ballsBowled / 6, int(bowling.ballsBowled % 6));
    texts.maidens = Formatted("%u", unsigned(bowling.maidens));
    texts.runsConceded = Formatted("%" PRId32, bowling.runsConceded);
    texts.wickets = Formatted("%u", unsigned(bowling.wickets));
    // An average of 100000 or more stands for no value, so the text stays empty.
    if (bowling.average < 100000.0f) {
        texts.bowlingAverage = Formatted("%.2f", double(bowling.average));
    }
    texts.best = Formatted("%d-%d", int(std::int16_t(bowling.bestWickets)),
                           int(std::int16_t(bowling.bestRuns)));
    texts.fiveWicketInnings = Formatted("%d", int(std::int16_t(bowling.fiveWicketInnings)));
    texts.tenWicketTests = Formatted("%d", int(std::int16_t(bowling.tenWicketTests)));
    // Balls per wicket; Rate leaves it empty while there are no wickets.
    texts.bowlingStrikeRate = Rate(bowling.ballsBowled, bowling.wickets);
    // Runs per six balls: 60 conceded from 120 balls give "3.00".
    texts.economyRate = Rate(bowling.runsConceded * 6.0, bowling.ballsBowled);
    // Catches made in the field and as keeper count together. The sum is cut back to 16 bits, so
    // it wraps past 65535.
    texts.caught =
        Formatted("%u", unsigned(std::uint16_t(fielding.catches + fielding.keeperCatches)));
    texts.stumped = Formatted("%u", unsigned(fielding.stumpings));
    texts.totalPoints = Formatted("%" PRId32, points.points);
    texts.averagePoints = Formatted("%.2f", double(points.averagePoints));
    texts.bestPoints = Formatted("%d", int(points.bestPoints));
    return texts;
}
