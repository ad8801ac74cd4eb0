// Ending the text fields of records read from a file, so that no text runs on into the next field.
#pragma once

#include "data/current_record.h"
#include "data/league_record.h"
#include "data/player_record.h"
#include "data/series_record.h"
#include "data/squad_record.h"

// Each cuts every text field of the record that holds no NUL at its length and ends it with one;
// a field that has its NUL keeps every byte. Call it on each record a loader has read, before
// anything uses it.
void EndTextFields(PlayerStructure& player);
void EndTextFields(SquadStructure& squad);
void EndTextFields(GroundStructure& ground);
// The Tests, controllers, log names and the series' own copies of squads, players and grounds.
void EndTextFields(SeriesStructure& series);
// The highlight and session lines.
void EndTextFields(CurrentStructure& current);
void EndTextFields(LeagueStructure& league);
