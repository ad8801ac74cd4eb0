// The ball-by-ball symbol of every outcome code.
#include <gtest/gtest.h>

#include <string>

#include "engine/ball_symbols.h"

namespace {

// Goes through the codes from 0 to 254 in ranges that join without gaps and compares each symbol
// with its two characters in the range's string; code 24, for instance, reads at 2 x (24 - 23) and
// gives "R1". An empty string means a null result, which is different from two blanks.
TEST(BallSymbols, EveryCodeHasItsSymbolOrNone) {
    struct Case {
        int first;
        int last;
        std::string symbols; // two characters per code from first to last; empty for none
    };
    const Case cases[] = {
        {0, 0, "  "},         {1, 1, " ."},         {2, 7, " 1 2 3 4 5 6"},
        {8, 11, "WDWDWDWD"},  {12, 15, "L1L2L3L4"}, {16, 19, "B1B2B3B4"},
        {20, 20, " ."},       {21, 21, "DC"},       {22, 22, " ."},
        {23, 26, "RMR1R2R3"}, {27, 27, "LA"},       {28, 28, "MS"},
        {29, 31, " . . ."},   {32, 33, "W!W!"},     {34, 34, ""},
        {35, 37, "W!W!W!"},   {38, 42, ""},         {43, 63, std::string(42, ' ')},
        {64, 64, "NB"},       {65, 65, "WD"},       {66, 254, ""},
    };
    for (const Case& c : cases) {
        const std::string& symbols = c.symbols;
        for (int code = c.first; code <= c.last; ++code) {
            const char* symbol = BallSymbol(code);
            if (symbols.empty()) {
                EXPECT_EQ(symbol, nullptr) << code;
            } else {
                // Must stop the test on null, as building a std::string from a null pointer is
                // undefined.
                ASSERT_NE(symbol, nullptr) << code;
                EXPECT_EQ(std::string(symbol), symbols.substr(std::size_t(2 * (code - c.first)), 2))
                    << code;
            }
        }
    }
}

} // namespace
