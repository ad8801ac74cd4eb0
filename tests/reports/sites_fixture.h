// Small tables for the play-by-mail files, the sites and the database page: squads whose names
// hold markup and whose short names would make unsafe or clashing file names, players of every
// type and grounds of every kind of help.
#pragma once

#include <cstdint>

// Squad 0 "Tarn & <i>Co</i>" (short name "../x"): a keeper, an injured fast bowler, a spinner
// who bowls no skill, an all-rounder of an unknown type.
// Squad 1 "Fenmoor" (short name "FEN"): three players, one injured for a single Test; no home
// ground.
// Squad 2 without a name.
// Squad 3 "Fen Vale" (short name "fen"), one player.
inline constexpr std::int16_t kMarkupSquad = 0;
inline constexpr std::int16_t kFenmoor = 1;
inline constexpr std::int16_t kUnnamedSquad = 2;
inline constexpr std::int16_t kFenVale = 3;

// Builds the tables; the database lies in the folder given.
void BuildSiteTables(const char* databaseFolder);
