// A count of results as a share of the Tests played, as the details reports and boxes write it.
#pragma once

#include <cstdint>
#include <string>

#include "data/stats_records.h"

// "[33.3%]" with the decimals asked for, count x 100 / played; "[0%]" for a count of 0 (or no
// Tests played). The counts are read as signed.
std::string ShareOfPlayed(std::uint16_t count, std::uint16_t played, int decimals);

// The five results lines, each flushed: the labels of played, won, lost, drawn and tied at their
// column, each count ending at its column, and the share of the last four ending at theirs.
void WriteResultLines(const ResultsBlock& results, const char* const (&labels)[5], int decimals,
                      int labelColumn, int countEnd, int shareEnd);
