// What the ranked lists show of a player and which players they show.
#pragma once

#include <functional>
#include <vector>

#include "competition/list_cells.h"
#include "competition/ranked_lists.h"
#include "data/player_record.h"

// The texts of the player's entry; rate is his rate for a rate list.
void RankedEntryCells(RankedList list, const PlayerStructure& player, float rate, ListCells& cells);

// Whether the list ends at this player, the one ranked next; the boxes end the batting average
// list at the first batsman never out as well.
bool EndsRankedList(RankedList list, const PlayerStructure& player, float rate, bool inBox);

// Whether a rating list passes over this player (no ball faced, no ball bowled or no fielding
// Test for its discipline) and goes on with the next.
bool PassesOverPlayer(RankedList list, const PlayerStructure& player);

// Hands the cells of each player a list shows, from the top of the first ranked entries of
// SortIndex, to the entry given until the list ends or limit players have been shown. The rates
// are a rate list's, by player number.
void ForEachListedPlayer(RankedList list, int ranked, const std::vector<float>& rates, bool inBox,
                         int limit, const std::function<void(const ListCells&)>& entry);
