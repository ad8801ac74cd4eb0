// The keywords of a text database's player fields and the stored values they stand for.
#pragma once

#include <string_view>

// Ties the words of a player's text fields to the numbers stored for them. The tables are
// compile-time constants read in either direction: a parser looks for the word, while
// KeywordOfValue scans for the number and gives back the word.
struct TextKeyword {
    std::string_view text;
    int value;
};

// One word sets two numbers here, so this table has its own type and cannot be passed to
// KeywordOfValue, which needs TextKeyword entries.
struct BattingPositionKeyword {
    std::string_view text;
    int position;
    int battingClass;
};

// Compared exactly: these four are upper case only.
inline constexpr TextKeyword kScoringRateKeywords[] = {
    {"GRAFTER", 35}, {"STROKEPLAYER", 45}, {"AGGRESSIVE", 55}, {"SLOGGER", 65}};

inline constexpr BattingPositionKeyword kBattingPositionKeywords[] = {{"OPENER", 1, 1},
                                                                      {"SPECIALIST", 3, 2},
                                                                      {"ALLROUNDER", 6, 4},
                                                                      {"LATEORDER", 8, 8},
                                                                      {"TAILENDER", 10, 16}};

inline constexpr int kUndefinedBowlingRole = 2;
// OCCASIONAL is also part of VERY_OCCASIONAL, so these words need a whole-field comparison; a
// search inside the field would find both.
inline constexpr TextKeyword kBowlingRoleKeywords[] = {{"NEWBALL", 128},
                                                       {"MAIN", 64},
                                                       {"SUPPORT", 16},
                                                       {"OCCASIONAL", 8},
                                                       {"VERY_OCCASIONAL", 4},
                                                       {"NEVER", 1},
                                                       {"UNDEFINED", kUndefinedBowlingRole}};

// Negative, so it cannot equal one of the bowling types below, which are zero or a single bit.
inline constexpr int kKeeperBowlingType = -1;
inline constexpr int kNoBowlingType = 0;
inline constexpr TextKeyword kBowlingTypeKeywords[] = {{"KEEPER", kKeeperBowlingType},
                                                       {"NONE", kNoBowlingType},
                                                       {"OFFSPIN", 1},
                                                       {"LEGSPIN", 2},
                                                       {"SLOW", 4},
                                                       {"MEDIUM", 8},
                                                       {"MEDIUMFAST", 16},
                                                       {"FASTMEDIUM", 32},
                                                       {"FAST", 64}};

// Searched for inside the field in this order; a later match wins.
inline constexpr int kKeeperFieldingType = 16;
// KEEPER is 16 here but -1 among the bowling types, so the two tables are not interchangeable. By
// the order rule, a field holding both KEEPER and SLIP ends as 4.
inline constexpr TextKeyword kFieldingTypeKeywords[] = {
    {"KEEPER", kKeeperFieldingType}, {"POOR", 1}, {"NORMAL", 2}, {"SLIP", 4}, {"SPECIALIST", 8}};

// The keyword of a stored value, or the fallback when the value has none.
template <class Table>
std::string_view KeywordOfValue(const Table& table, int value, std::string_view fallback) {
    for (const TextKeyword& keyword : table) {
        // Only an exact value matches: a bowling type of 3 gives the fallback, not OFFSPIN or
        // LEGSPIN, while 0 gives "NONE".
        if (keyword.value == value) {
            return keyword.text;
        }
    }
    return fallback;
}
