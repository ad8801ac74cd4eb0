// A squad's players as the play-by-mail turn and starting files list them.
#include "reports/pbm/squad_player_details_text.h"

#include <string>

#include "data/text_field.h"
#include "reports/formatted.h"
#include "reports/pbm/pbm_player_words.h"
#include "reports/player_figures.h"
#include "reports/squad_players.h"
#include "reports/text/line_output.h"

namespace {

// Lays out a squad's players in fixed columns, one line at a time through the shared line buffer.
// WriteSquadPlayerDetailsText finds the squad, writes the title and headings, calls this row
// writer for each slot that holds a player, and then goes through the slots again for the injured.
// The headings and the rows give their columns separately, so a column moved in one has to be
// moved in the other.
void WriteSquadPlayerDetailsRowText(const PlayerStructure& player) {
    ClearLineBuffer();
    PutTextAt(PlayerFullName(player), 0);
    PutTextRightAligned(Formatted("%d", int(player.battingSkill)), 35);
    PutTextRightAligned(PbmBowlingSkill(player, PbmFile::TurnFile), 51);
    PutTextRightAligned(Formatted("%d", ShownFieldingSkill(player)), 66);
    PutTextCentred(PbmBattingClassWord(player.battingClass), 25);
    PutTextCentred(PbmBowlingTypeWord(player.bowlingType), 41);
    PutTextCentred(PbmFieldingTypeWord(player.fieldingType, PbmFile::TurnFile), 57);
    PutTextCentred(PbmMoraleWord(player), 72);
    FlushLine(true);
}

} // namespace

void WriteSquadPlayerDetailsText(std::int16_t index) {
    const SquadStructure* squad = SquadAt(index);
    if (squad == nullptr) {
        return;
    }
    WriteCentredLine(std::string(TextOfField(squad->name)) + " Player Details");
    WriteNewLine();
    ClearLineBuffer();
    PutTextAt("Player", 0);
    PutTextCentred("Batting", 25);
    PutTextRightAligned("Skill", 35);
    PutTextCentred("Bowling", 41);
    PutTextRightAligned("Skill", 51);
    PutTextCentred("Fielding", 56);
    PutTextRightAligned("Skill", 66);
    PutTextCentred("Morale", 72);
    FlushLine(true);
    for (int slot = 0; slot < SquadPlayerCount(*squad); ++slot) {
        // A slot without a player is passed over and leaves no empty row.
        if (const PlayerStructure* player = SquadPlayerAt(*squad, slot)) {
            WriteSquadPlayerDetailsRowText(*player);
        }
    }
    WriteNewLine();
    // This heading is written even when nobody is injured.
    PutTextAt("Injuries", 0);
    FlushLine(true);
    for (int slot = 0; slot < SquadPlayerCount(*squad); ++slot) {
        const PlayerStructure* player = SquadPlayerAt(*squad, slot);
        // The same field makes PbmMoraleWord show "Injured", so the table and this list name the
        // same players.
        if (player != nullptr && player->injuryTests != 0) {
            const int turns = player->injuryTests;
            // A count of 1 gives "is injured for 1 turn." and 3 gives "is injured for 3 turns."
            PutTextAt(PlayerFullName(*player) +
                          Formatted(" is injured for %d turn%s.", turns, turns > 1 ? "s" : ""),
                      0);
            FlushLine(true);
        }
    }
    WriteNewLines(2);
}
