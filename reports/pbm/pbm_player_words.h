// The words and skills the play-by-mail files show of a player.
#pragma once

#include <string>

#include "data/player_record.h"

// Where a player's row stands: the turn and starting files or the squads file, which differ in
// two words.
enum class PbmFile { TurnFile, SquadsFile };

// "Opener" to "Tail" by the low five bits; "" for anything else.
const char* PbmBattingClassWord(int battingClass);
// "Off Spin" to "Fast"; "" for a keeper, a player who does not bowl or any other type.
const char* PbmBowlingTypeWord(int bowlingType);
// "Poor" to "Wkt Keeper" ("Ordinary" or "Normal" for type 2 by the file); "" for any other.
const char* PbmFieldingTypeWord(int fieldingType, PbmFile file);
// "Injured" while injured, else the morale word.
const char* PbmMoraleWord(const PlayerStructure& player);

// The bowling skill, or for a keeper or a player without one nothing in the turn files and "0"
// in the squads file.
std::string PbmBowlingSkill(const PlayerStructure& player, PbmFile file);
