// The details of one player as 78-column text.
#include "reports/text/player_details_text.h"

#include <string>

#include "data/state.h"
#include "reports/formatted.h"
#include "reports/player_figures.h"
#include "reports/text/line_output.h"

namespace {

// One line of the statistics grid: five labels with their values.
struct GridPair {
    const char* label;
    // Only the address is held, so the string must outlive the call to WriteGridLine.
    const std::string* value;
};

// Takes at most five pairs, the size of the column arrays, and does not check the count. A shorter
// list leaves the columns at the right blank.
void WriteGridLine(std::initializer_list<GridPair> pairs) {
    static constexpr int kLabels[] = {0, 15, 31, 47, 63};
    // Ends are exclusive: the first value stops in column 12, which leaves 13 and 14 blank before
    // the label at 15. The same gap of two separates the other columns.
    static constexpr int kValueEnds[] = {13, 29, 45, 61, 77};
    ClearLineBuffer();
    int column = 0;
    for (const GridPair& pair : pairs) {
        PutTextAt(pair.label, kLabels[column]);
        PutTextRightAligned(*pair.value, kValueEnds[column]);
        ++column;
    }
    FlushLine(true);
}

// The Test count in the batting record stands for the whole career: it also decides whether
// ratings, catches and performance points appear.
bool HasPlayed(const PlayerStructure& player) {
    return player.career.batting.tests != 0;
}

void WriteCentredHeading(const char* heading) {
    WriteCentredLine(heading);
    WriteNewLine();
}

} // namespace

// Index 65535 is refused at any table size, because the count compared with it is at most 65535.
// The result points into PlayerTable and is no copy.
const PlayerStructure* ReportedPlayer(std::uint16_t player) {
    if (PlayerTable == nullptr || player >= std::uint16_t(TableCounts.players)) {
        return nullptr;
    }
    return &PlayerTable[player];
}

// The type line appears for every player, so a batsman without an innings still shows his position
// and skill.
void WritePlayerBattingLines(const PlayerStructure& player) {
    ClearLineBuffer();
    PutTextAt("Type", 0);
    PutTextAt(BattingTypeWording(player), 6);
    PutTextAt("Position", 47);
    PutTextRightAligned(Formatted("%d", int(player.battingPosition)), 61);
    PutTextAt("Skill", 63);
    PutTextRightAligned(Formatted("%d", int(player.battingSkill)), 77);
    FlushLine(true);
    // Read as a signed 16-bit number, so a count with its top bit set is treated as no innings.
    if (std::int16_t(player.career.batting.innings) <= 0) {
        return;
    }
    // Kept in a local because the grid lines below take the addresses of its strings.
    const PlayerCareerTexts t = CareerTextsOf(player);
    WriteGridLine({{"Innings", &t.innings},
                   {"Not Outs", &t.notOuts},
                   {"Runs", &t.runs},
                   {"Average", &t.average},
                   {"Highest", &t.highest}});
    WriteGridLine({{"100s", &t.hundreds}, {"50s", &t.fifties}, {"%50+", &t.fiftiesShare}});
    WriteGridLine({{"Balls", &t.ballsFaced},
                   {"S/R", &t.strikeRate},
                   {"4s", &t.fours},
                   {"6s", &t.sixes},
                   {"%4/6s", &t.boundaryShare}});
}

// Skill and balls bowled are tested separately. A player with skill 0 who has bowled gets figures
// without a type line, one with skill who has not bowled gets the type line alone, and one with
// neither gets no line at all.
void WritePlayerBowlingLines(const PlayerStructure& player) {
    if (player.bowlingSkill != 0) {
        ClearLineBuffer();
        PutTextAt("Type", 0);
        PutTextAt(BowlingTypeWording(player), 6);
        PutTextAt("Skill", 63);
        PutTextRightAligned(Formatted("%d", int(player.bowlingSkill)), 77);
        FlushLine(true);
    }
    if (player.career.bowling.ballsBowled == 0) {
        return;
    }
    const PlayerCareerTexts t = CareerTextsOf(player);
    WriteGridLine({{"Overs", &t.overs},
                   {"Maidens", &t.maidens},
                   {"Runs", &t.runsConceded},
                   {"Wickets", &t.wickets},
                   {"Average", &t.bowlingAverage}});
    WriteGridLine({{"Best", &t.best},
                   {"5 wI", &t.fiveWicketInnings},
                   {"10 wM", &t.tenWicketTests},
                   {"S/R", &t.bowlingStrikeRate},
                   {"E/R", &t.economyRate}});
}

// Everything shares one line, with catches and stumpings in the third and fourth columns of the
// grid. Before a first Test those columns stay blank but the skill is still shown.
void WritePlayerFieldingLine(const PlayerStructure& player) {
    ClearLineBuffer();
    PutTextAt("Type", 0);
    PutTextAt(FieldingTypeWording(player.fieldingType), 6);
    if (HasPlayed(player)) {
        const PlayerCareerTexts t = CareerTextsOf(player);
        PutTextAt("Caught", 31);
        PutTextRightAligned(t.caught, 45);
        PutTextAt("Stumped", 47);
        PutTextRightAligned(t.stumped, 61);
    }
    PutTextAt("Skill", 63);
    // Worked out from the whole record, where the batting and bowling skills are printed straight
    // from their fields.
    PutTextRightAligned(Formatted("%d", ShownFieldingSkill(player)), 77);
    FlushLine(true);
}

// An unknown index returns before the first write, so not even a heading appears. Batting, bowling
// and fielding headings are written for everyone; ratings and performance points need a Test
// played.
void WritePlayerDetailsText(std::uint16_t index) {
    const PlayerStructure* found = ReportedPlayer(index);
    if (found == nullptr) {
        return;
    }
    const PlayerStructure& player = *found;
    WriteCentredLine(PlayerFullName(player));
    WriteNewLine();
    ClearLineBuffer();
    // The label ends in column 37 and the value starts at 41, so both lines keep a gap of three
    // around the middle of the page.
    PutTextRightAligned("Tests", 38);
    PutTextAt(Formatted("%d", int(player.career.batting.tests)), 41);
    FlushLine(true);
    PutTextRightAligned("Morale", 38);
    PutTextAt(MoraleWord(player.morale), 41);
    FlushLine(true);
    WriteNewLine();
    if (HasPlayed(player)) {
        WriteCentredHeading("Ratings");
        for (const RatingLine& row : RatingLinesOf(player)) {
            ClearLineBuffer();
            PutTextAt(row.label, 18);
            PutTextRightAligned(Formatted("%d", row.rating), 33);
            PutTextAt(row.highestLabel, 37);
            PutTextRightAligned(Formatted("%d", row.highest), 60);
            FlushLine(true);
        }
        // Belongs to the ratings block, so a player without Tests has one empty line, not two,
        // between morale and batting.
        WriteNewLine();
    }
    WriteCentredHeading("Batting");
    WritePlayerBattingLines(player);
    WriteNewLine();
    WriteCentredHeading("Bowling");
    WritePlayerBowlingLines(player);
    WriteNewLine();
    WriteCentredHeading("Fielding");
    WritePlayerFieldingLine(player);
    if (HasPlayed(player)) {
        // Written before the heading and only with this block, so the report of a player without
        // Tests ends at his fielding line.
        WriteNewLine();
        WriteCentredHeading("Performance Points");
        const PlayerCareerTexts t = CareerTextsOf(player);
        ClearLineBuffer();
        // These are the second to fourth columns of the statistics grid, which keeps the three
        // figures in the middle.
        PutTextAt("Total", 15);
        PutTextRightAligned(t.totalPoints, 29);
        PutTextAt("Ave", 31);
        PutTextRightAligned(t.averagePoints, 45);
        PutTextAt("Best", 47);
        PutTextRightAligned(t.bestPoints, 61);
        FlushLine(true);
    }
}
