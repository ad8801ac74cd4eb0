// The modifiers that the conditions of the Test in play give the bowler and the batsman.
#pragma once

#include "data/ground_record.h"
#include "data/player_record.h"

// The bowler's modifiers, by his kind of bowling; 0 for a keeper or a player who does not bowl.
int PitchModifierForBowler(const PlayerStructure& player);
int BounceModifierForBowler(const PlayerStructure& player);
int BallModifierForBowler(const PlayerStructure& player);
int WeatherModifierForBowler(const PlayerStructure& player);
// Those four added up.
int ConditionsModifierForBowler(const PlayerStructure& player);

// The conditions as a delivery's figures take them, read once: the bowler's four modifiers added
// up, and the batsman's weighted as his strength weighs them (pitch and weather twice, bounce three
// times).
struct DeliveryConditions {
    int bowler;
    int batsman;
};
DeliveryConditions ReadDeliveryConditions(const PlayerStructure& bowler);

// The Test ground's help for the player's bowling type.
int GroundModifierForBowler(const PlayerStructure& player);
// A ground's help for a bowling type; none for a type it does not name.
int GroundHelpForBowlingType(const GroundHelp& help, int bowlingType);

// The pitch modifier of a bowling type on a pitch of the given wear.
int PitchModifierForBowlingType(int bowlingType, int pitch);

// The batsman's modifiers.
int PitchModifier();
int BounceModifier();
int BallModifier();
int WeatherModifier();
int OutfieldModifier();
