// The messages the main window posts to itself to play a series, a Test, an innings and an over.
#pragma once

#include <cstdint>

#include "platform/types.h"

inline constexpr std::uint32_t WM_USER = platform::kFirstProgramMessage;

inline constexpr std::uint32_t WM_STARTSERIES = WM_USER + 3;   // 0 new series, 1 one-off Test
inline constexpr std::uint32_t WM_STARTTEST = WM_USER + 4;     // Test index
inline constexpr std::uint32_t WM_STARTINNINGS = WM_USER + 5;  // innings index
inline constexpr std::uint32_t WM_STARTOVER = WM_USER + 8;     // PendingArgument
inline constexpr std::uint32_t WM_PLAYBALL = WM_USER + 9;      // 0 or PendingArgument
inline constexpr std::uint32_t WM_OVERREADY = WM_USER + 10;    // overs bowled in the innings
inline constexpr std::uint32_t WM_CONTINUEPLAY = WM_USER + 11; // 0
inline constexpr std::uint32_t WM_ENDSERIES = WM_USER + 14;    // 0
inline constexpr std::uint32_t WM_ENDTEST = WM_USER + 15;      // 0
inline constexpr std::uint32_t WM_ENDINNINGS = WM_USER + 16;   // 0
inline constexpr std::uint32_t WM_ENDOVER = WM_USER + 19;      // overs bowled in the innings
inline constexpr std::uint32_t WM_BALLPLAYED = WM_USER + 20;   // 0
inline constexpr std::uint32_t WM_REPLAYTEST = WM_USER + 21;   // Test index to replay
