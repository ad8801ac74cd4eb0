// The ball-by-ball scorecard's innings headings, blocks of over lines and the texts between them.
#pragma once

#include <string_view>

#include "engine/state.h"

// "<batting squad> 1st Innings" (or "2nd"); no block or line is open afterwards.
void WriteBallByBallInningsHeader();

// Begins a block of over lines with a blank over line; its column heads, with the names of the
// two batsmen shown, are written above its first over line, so a block that gets none leaves
// nothing in the file.
void WriteBallByBallColumnHeads();

// The work of the functions below while the ball-by-ball file is open.
void EndBallByBallOverBlockInOpenFile();
void StartBallByBallOverLineInOpenFile();
void FinishBallByBallOverLineInOpenFile();
void WriteBallByBallBreakInOpenFile(std::string_view text);
void WriteBallByBallEventInOpenFile(std::string_view text);

// Takes one of the steps above only while the ball-by-ball file is open. The functions below go
// through it, and are defined here, as every over, wicket and text of play asks them and mostly
// no file is open.
template <auto step, class... Arguments> void WhileBallByBallFileOpen(Arguments... arguments) {
    if (BallByBallFile != nullptr) {
        step(arguments...);
    }
}

// Closes the open block with its rule; an over line not yet written is dropped.
inline void EndBallByBallOverBlock() {
    WhileBallByBallFileOpen<EndBallByBallOverBlockInOpenFile>();
}

// Begins an over line with the time of the present ball and the bowler, and a block first when
// none is open.
inline void StartBallByBallOverLine() {
    WhileBallByBallFileOpen<StartBallByBallOverLineInOpenFile>();
}

// Completes the open over line with the batsmen's runs and balls and the innings' overs, runs and
// wickets, and writes it. A line continued after a text that got no delivery is dropped; with no
// line open, nothing is written once the over has six legal balls (its line went out with the
// text at its last ball), else a line is begun for the rest of the over first.
inline void FinishBallByBallOverLine() {
    WhileBallByBallFileOpen<FinishBallByBallOverLineInOpenFile>();
}

// A text of a chance, milestone or partnership: the over line and block so far are closed, the
// text written, and the over goes on in a new block unless it has six legal balls.
inline void WriteBallByBallBreak(std::string_view text) {
    WhileBallByBallFileOpen<WriteBallByBallBreakInOpenFile>(text);
}

// A text at the start of an over (a bowling change), after the block of the overs before.
inline void WriteBallByBallEvent(std::string_view text) {
    WhileBallByBallFileOpen<WriteBallByBallEventInOpenFile>(text);
}

// Puts the symbol of a delivery (numbered from 1 within the over, every delivery counted) under
// the batsman shown in slot 0 or 1 who faced it. A batsman's columns hold nine symbols: the
// tenth delivery and every ninth after it begin a continued over line when the line holds
// deliveries already; the continued line is written with its rules but without figures.
void PlaceBallByBallSymbol(int outcomeCode, int delivery, int shownSlot);
