// The results of a squad or a ground on the printed page: the Tests played, won, lost, drawn and
// tied, with the share of the played Tests of the last four.
#pragma once

#include "data/stats_records.h"

// Draws the five rows, the first at y and each next step lower: the label in the bold font
// starting at its column, the count and the share (with the decimals given) in the body font
// ending at theirs. The y of the last row.
int PrintResultRows(const ResultsBlock& results, const char* const (&labels)[5], int decimals,
                    int labelColumn, int countColumn, int shareColumn, int y, int step);
