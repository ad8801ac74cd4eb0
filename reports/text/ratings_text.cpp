// A squad's current and highest ratings tables as 78-column text.
#include "reports/text/ratings_text.h"

#include <algorithm>
#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/player_figures.h"
#include "reports/text/line_output.h"

namespace {

// Writes a table of batting, bowling and fielding ratings for a squad, in a current or a highest
// form that the RatingsTable value selects. ReportedSquad checks the index before anything is
// written, then the title goes out and WriteRatingsLines asks RatingsRowOf for the texts of each
// slot. Row texts are built apart from their columns, so the same rows can be written at shifted
// positions. The output stream must already be open.
void WriteRatingsText(std::uint16_t index, RatingsTable table) {
    const SquadStructure* squad = ReportedSquad(index);
    if (squad == nullptr) {
        return;
    }
    WriteCentredLine(RatingsTitle(*squad, table));
    WriteNewLine();
    WriteRatingsLines(*squad, table, 0);
}

} // namespace

const SquadStructure* ReportedSquad(std::uint16_t squad) {
    if (SquadTable == nullptr || squad >= std::uint16_t(TableCounts.squads)) {
        return nullptr;
    }
    return &SquadTable[squad];
}

std::string RatingsTitle(const SquadStructure& squad, RatingsTable table) {
    return (table == RatingsTable::Current ? "Current Ratings - " : "Highest Ratings - ") +
           std::string(TextOfField(squad.name));
}

// The row fills in stages: an unknown player leaves every text empty, and one without Tests gives
// his name alone. The unsigned comparison turns -1 into 65535, which is refused.
RatingsRowTexts RatingsRowOf(std::int16_t index, RatingsTable table) {
    RatingsRowTexts row;
    if (PlayerTable == nullptr || std::uint16_t(index) >= std::uint16_t(TableCounts.players)) {
        return row;
    }
    const PlayerStructure& player = PlayerTable[index];
    row.name = PlayerFullName(player);
    if (player.career.batting.tests == 0) {
        return row;
    }
    // Position 0 is batting, 1 bowling and 2 fielding in all these arrays and in the row.
    const int current[3] = {player.battingRating, player.bowlingRating, player.fieldingRating};
    const int highest[3] = {player.highestBattingRating, player.highestBowlingRating,
                            player.highestFieldingRating};
    const int start[3] = {std::int16_t(player.battingRatingHistory[0]),
                          std::int16_t(player.bowlingRatingHistory[0]),
                          std::int16_t(player.fieldingRatingHistory[0])};
    // Fielding has no count of its own to test, so anyone with a Test shows it.
    const bool shown[3] = {player.career.batting.ballsFaced > 0,
                           player.career.bowling.ballsBowled > 0, true};
    for (int d = 0; d < 3; ++d) {
        if (!shown[d]) {
            continue;
        }
        const bool isCurrent = table == RatingsTable::Current;
        row.values[d] = Formatted("%d", isCurrent ? current[d] : highest[d]);
        // With a start of 600, a current rating of 640 and a highest of 700, the current table
        // passes on 40 and the highest table 60.
        row.changes[d] = RatingChangeText(isCurrent ? current[d] - start[d] : highest[d] - current[d]);
    }
    return row;
}

void WriteRatingsLines(const SquadStructure& squad, RatingsTable table, int shift) {
    ClearLineBuffer();
    // This head stays at 0 for any shift; with a shift of 3 the names below it move from 3 to 0 as
    // well.
    PutTextAt("Player", 0);
    PutTextAt("Batting", 35 - shift);
    PutTextAt("Bowling", 50 - shift);
    PutTextAt("Fielding", 65 - shift);
    FlushLine(true);
    // The count is capped at the number of slots so the loop stays inside the array; a count of 0
    // leaves the heads alone.
    const int players = std::min<int>(squad.playerCount, kSquadPlayerSlots);
    for (int slot = 0; slot < players; ++slot) {
        // A slot without a valid player still produces a line, though an empty one.
        const RatingsRowTexts row = RatingsRowOf(squad.players[slot], table);
        ClearLineBuffer();
        PutTextAt(row.name, 3 - shift);
        for (int d = 0; d < 3; ++d) {
            // Values end before columns 37, 52 and 67, and each change starts two columns further
            // on.
            PutTextRightAligned(row.values[d], 37 + 15 * d - shift);
            PutTextAt(row.changes[d], 39 + 15 * d - shift);
        }
        FlushLine(true);
    }
}

void WriteCurrentRatingsText(std::uint16_t squad) {
    WriteRatingsText(squad, RatingsTable::Current);
}

void WriteHighestRatingsText(std::uint16_t squad) {
    WriteRatingsText(squad, RatingsTable::Highest);
}
