// The innings record of a Test, with its batsman, bowler and fall-of-wicket entries.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

// How out, in a batsman's innings.
enum HowOut : std::uint16_t {
    // Zero, so a batsman whose howOut has no bit set has not batted. The other values are separate
    // bits.
    kDidNotBat = 0,
    kNotOut = 1,
    kBowled = 2,
    kCaught = 4,
    kRunOut = 16,
    kLbw = 32,
    kStumped = 64,
};

// The two position bytes need 255 as their none, because 0 is the first position of the XI.
struct BatsmanInnings {
    std::uint16_t runs;
    std::uint16_t howOut;
    std::uint8_t bowler;  // XI position of the fielding side, 255 none
    std::uint8_t fielder; // catcher, stumping keeper or run-out fielder, 255 none
    std::uint16_t balls;
    std::uint8_t fours;
    std::uint8_t sixes;
};

// The padding bytes are named so that runs starts at the even offset 4 and the size comes to 12.
struct BowlerInnings {
    std::uint16_t balls;
    std::uint8_t maidens;
    std::uint8_t padding3;
    std::uint16_t runs;
    std::uint8_t wickets;
    std::uint8_t noBalls;
    std::uint8_t wides;
    std::uint8_t catches;
    std::uint8_t stumpings;
    std::uint8_t padding11;
};

struct FallOfWicket {
    std::uint8_t batsmanOut;
    std::uint8_t otherBatsman;
    std::uint16_t total;
    std::uint16_t unbroken; // 1 for the partnership still going when the innings ended
};

// Innings states, tested as bits.
enum InningsState : std::uint16_t {
    // The absence of all the bits, so it is found by comparing with 0 and not by masking. The
    // other values can stand together: an innings both ended and declared holds 2 + 4 = 6.
    kInningsNotBegun = 0,
    kInningsInProgress = 1,
    kInningsEnded = 2,
    kInningsDeclared = 4,
    kInningsTestDecided = 8,
    kInningsTestDrawn = 16,
};

// The sides are 0 or 1, and the orders and the keeper hold XI positions 0 to 10; 65535 is none in
// all of them. In the signed orders it reads as -1.
struct InningsStructure {
    std::uint16_t battingSide;
    std::uint16_t fieldingSide;
    std::int16_t battingOrder[11];
    std::int16_t bowlingOrder[10];
    std::uint16_t keeper;
    std::uint16_t state;
    BatsmanInnings batsmen[11];
    FallOfWicket fallOfWickets[10];
    std::uint8_t byes;
    std::uint8_t legByes;
    std::uint8_t noBalls;
    std::uint8_t wides;
    BowlerInnings bowlers[11];
    std::uint16_t runs;
    std::uint8_t extras;
    std::uint8_t padding359;
    std::uint16_t balls;
    std::uint8_t wickets;
    std::uint8_t padding363;
};

#pragma pack(pop)

// Records are read from files as raw bytes, so a changed size or offset would shift the fields
// after it. The batsmen start at 50 and take 11 x 10 bytes, which puts the wickets at 160; their
// 10 x 6 bytes end at 220, the four extras at 224, and the bowlers' 11 x 12 bytes at 356, where
// runs begins.
static_assert(sizeof(BatsmanInnings) == 10);
static_assert(sizeof(BowlerInnings) == 12);
static_assert(sizeof(FallOfWicket) == 6);
static_assert(sizeof(InningsStructure) == 364);
static_assert(offsetof(InningsStructure, bowlingOrder) == 26);
static_assert(offsetof(InningsStructure, state) == 48);
static_assert(offsetof(InningsStructure, batsmen) == 50);
static_assert(offsetof(InningsStructure, fallOfWickets) == 160);
static_assert(offsetof(InningsStructure, byes) == 220);
static_assert(offsetof(InningsStructure, bowlers) == 224);
static_assert(offsetof(InningsStructure, runs) == 356);
static_assert(offsetof(InningsStructure, balls) == 360);
static_assert(offsetof(InningsStructure, wickets) == 362);

void InitBatsmanInnings(BatsmanInnings& batsman);
void InitBowlerInnings(BowlerInnings& bowler);
void ClearFallOfWicket(FallOfWicket& wicket);
void ClearInningsExtras(InningsStructure& innings);
void ClearInningsTotals(InningsStructure& innings);
void InitInningsStructure(InningsStructure& innings);
