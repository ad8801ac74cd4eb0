// The names of the match logs beside the database: "BBB-0001.TXT" to "BBB-9999.TXT" for the
// ball-by-ball scorecards and "COMM0001.TXT" to "COMM9999.TXT" for the commentaries.
#pragma once

#include <string>
#include <string_view>

enum class MatchLog { BallByBall, Commentary };

inline constexpr int kLastMatchLogNumber = 9999;

// The name of the log numbered 1 to 9999.
std::string MatchLogFileName(MatchLog log, int number);

// Whether a name, such as one read from a file, is a bare name of the log's pattern (whatever
// its case); only such names are opened.
bool IsMatchLogFileName(MatchLog log, std::string_view name);
