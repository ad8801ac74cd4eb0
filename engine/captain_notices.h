// The texts that announce the computer captain's bowling decisions.
#pragma once

#include <cstddef>

inline constexpr std::size_t kNoticeLength = 128;

// "Starting bowlers are A & B." with the fielding side's display names of two XI positions.
void FormatStartingBowlers(char (&text)[kNoticeLength], int first, int second);

// The replaced bowler with the figures of his spell, and the bowler who replaces him.
void FormatBowlingChange(char (&text)[kNoticeLength], int replaced, int newBowler);

// The fielding squad has taken the new ball.
void FormatNewBall(char (&text)[kNoticeLength]);
