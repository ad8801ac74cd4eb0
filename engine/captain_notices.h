// The texts that announce the computer captain's bowling decisions, and where they go.
#pragma once

#include <cstddef>

#include "engine/bowling_changes.h"
#include "engine/match_text.h"

inline constexpr std::size_t kNoticeLength = 128;

// "Starting bowlers are A & B." with the fielding side's display names of two XI positions.
void FormatStartingBowlers(char (&text)[kNoticeLength], int first, int second);

// The replaced bowler with the figures of his spell, and the bowler who replaces him: with names
// of at most 30 characters and the widest figures, 107 characters, so that it fits a notice whole.
MatchText BowlingChangeText(int replaced, int newBowler);

// The fielding squad has taken the new ball.
void FormatNewBall(char (&text)[kNoticeLength]);

// An over end's bowling change and new ball: the bowler replaced goes to the match logs and the
// highlights, and each is shown in its box to a person who watches with its display option set.
// The new ball's own lines in the logs are written where the over end writes them.
void AnnounceBowlingChange(const BowlingChange& change);

// The two bowlers chosen to start a day or a restart: to the ball-by-ball file and the
// highlights, and in the "New day bowlers" box to a person who watches with its option set.
void AnnounceStartingBowlers(const StartingBowlers& bowlers);
