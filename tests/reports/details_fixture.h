// The career squad's players, a ground and their results for the details reports' tests.
#pragma once

#include <cstdint>

// Career squad slots: Wade (a full career), Xavier (a keeper who never bowled), Young & Co (a
// bowler), Zeller (no Test yet).
inline constexpr std::uint16_t kWade = 20;
inline constexpr std::uint16_t kXavier = 21;
inline constexpr std::uint16_t kYoung = 22;
inline constexpr std::uint16_t kZeller = 23;

// The averages squads, with the career squad's players given types, skills and ratings, the
// squad results of 4 Tests and ground 0, "Lord's & <Oval>", results of 3.
void SetUpDetailsRecords();
