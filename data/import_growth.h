// Making room in the tables for an import between its two passes.
#pragma once

// Grows the player, ground and squad tables to hold the records the first pass sent beyond them
// and sets the counts. A REPLACE import then rebuilds the three tables empty for the file's
// records and clears the record lists, the league, the state of play and the current series.
// 0 after a message when a table cannot be grown; the counts and the records are then as before.
int GrowTablesForImport();
