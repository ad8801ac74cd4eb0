// The header and the table counts at the front of a database file.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)

// Lays out the two blocks that open a database file: a 452-byte header, then 16 bytes of table
// counts. The assertions at the end stop the build when an edit moves a checked field or changes a
// size.
inline constexpr std::uint32_t kFileVersion = 20009;

struct DatabaseHeader {
    std::uint32_t version;
    char name[80];
    char path[260];
    char reservedText[30];
    char reservedLongText[50];
    std::uint8_t flagA; // carried from file to file
    std::uint8_t flagB;
    std::uint16_t playerSize;
    std::uint16_t squadSize;
    std::uint16_t groundSize;
    std::uint16_t recordsSize;
    std::uint16_t countrySize;
    std::uint32_t reservedConverted;
    std::uint32_t reservedWords[3];
};

struct NumberStructure {
    std::int16_t players;
    std::int16_t squads;
    std::int16_t grounds;
    std::int16_t records;
    std::int16_t countries;
    std::int16_t reserved;
    std::uint32_t reservedWord;
};

#pragma pack(pop)

static_assert(sizeof(DatabaseHeader) == 452);
static_assert(offsetof(DatabaseHeader, flagA) == 424);
static_assert(offsetof(DatabaseHeader, playerSize) == 426);
// Five 16-bit sizes starting at 426 end at 436, so the 32-bit word follows them without a gap.
static_assert(offsetof(DatabaseHeader, reservedConverted) == 436);
static_assert(sizeof(NumberStructure) == 16);
static_assert(offsetof(NumberStructure, reservedWord) == 12);
