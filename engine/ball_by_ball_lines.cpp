// The ball-by-ball scorecard's innings headings, blocks of over lines and the texts between them.
#include "engine/ball_by_ball_lines.h"

#include <cstring>

#include "data/state.h"
#include "data/test_ordinal.h"
#include "engine/ball_symbols.h"
#include "engine/match_logs.h"
#include "engine/present_ball_time.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"

namespace {

// Builds each over as a fixed-width text line in a shared buffer and writes it to the ball-by-ball
// file once the line is finished or full. Starting a line clears the buffer and puts in the time
// and bowler, each delivery adds its symbol, and finishing adds the figures. Shared flags steer
// this: whether a block is open, whether its column heads are still to be written, whether a line
// is open, and whether that line has taken a delivery. The functions ending in InOpenFile do not
// all test the file themselves, so they must be called with it open.
constexpr int kSymbolColumn[2] = {10, 37};
constexpr int kBatsmanFiguresColumn[2] = {28, 55};
constexpr int kInningsFiguresColumn = 64;
// Nine symbols of two characters fill 18 columns: 10-27 before the first batsman's figures at 28,
// and 37-54 before the second's at 55. The names in the column heads are cut and padded to the
// same 18, so these numbers must change together.
constexpr int kSymbolsPerBatsman = 9;
constexpr int kBallsPerOver = 6;

constexpr std::string_view kOpeningRule =
    "\n------------------------------------------------------------------------------\n";
constexpr std::string_view kHeadsRule =
    "------------------------------------------------------------------------------\n";
constexpr std::string_view kClosingRule =
    "------------------------------------------------------------------------------\n\n";

// Copies a text into the over line from the column on, cut at the line's end.
void PutText(int column, const char* text) {
    const std::size_t room = std::size_t(kBallByBallLineWidth - column);
    const std::size_t length = std::strlen(text);
    std::memcpy(BallByBallLine + column, text, length < room ? length : room);
}

void ClearLine() {
    std::memset(BallByBallLine, ' ', kBallByBallLineWidth);
    BallByBallLine[kBallByBallLineWidth] = '\0';
    BallByBallLineUsed = false;
}

// The XI position of the batsman shown in a display slot; -1 while the slot shows none.
int ShownBatsman(int slot) {
    const int position = Current.shownBatsmen[slot];
    return position <= 10 ? position : -1;
}

const char* ShownBatsmanName(int slot) {
    return XIDisplayName(BattingSide(), ShownBatsman(slot));
}

void WriteColumnHeadsText() {
    char head[64];
    WriteBallByBallText(kOpeningRule);
    WriteBallByBallText("| Time|Bl|");
    FormatText(head, sizeof head, "%-18.18s|Rns|Bls|", ShownBatsmanName(0));
    WriteBallByBallText(head);
    FormatText(head, sizeof head, "%-18.18s|Rns|Bls| Over|Totl|Wk|\n", ShownBatsmanName(1));
    WriteBallByBallText(head);
    WriteBallByBallText(kHeadsRule);
}

void PutFigures() {
    char field[32];
    for (int slot = 0; slot < 2; ++slot) {
        const int position = ShownBatsman(slot);
        if (position < 0) {
            PutText(kBatsmanFiguresColumn[slot], "|   |   |");
            continue;
        }
        const BatsmanInnings batsman = CurrentInnings->batsmen[position];
        FormatText(field, sizeof field, "|%3d|%3d|", batsman.runs, batsman.balls);
        PutText(kBatsmanFiguresColumn[slot], field);
    }
    const int balls = CurrentInnings->balls;
    FormatText(field, sizeof field, "%3d.%1d|%4d|%2d|", balls / kBallsPerOver,
               balls % kBallsPerOver, CurrentInnings->runs, CurrentInnings->wickets);
    PutText(kInningsFiguresColumn, field);
}

void WriteOverLine() {
    // The heads wait until a line is really written. Clearing the flag also tells the end of the
    // block that there is something to close with a rule.
    if (BallByBallHeadsDue) {
        WriteColumnHeadsText();
        BallByBallHeadsDue = false;
    }
    WriteBallByBallText(std::string_view(BallByBallLine, kBallByBallLineWidth));
    WriteBallByBallText("\n");
    BallByBallLineOpen = false;
}

// Writes the full line without figures and goes on in a new line of the same block.
void ContinueOverLine() {
    PutText(kBatsmanFiguresColumn[0], "|   |   |");
    PutText(kBatsmanFiguresColumn[1], "|   |   |");
    PutText(kInningsFiguresColumn, "     |    |  |");
    WriteOverLine();
    StartBallByBallOverLine();
}

} // namespace

void WriteBallByBallInningsHeader() {
    if (BallByBallFile == nullptr) {
        return;
    }
    char heading[64];
    // Innings indexes 0 and 1 both halve to 0, each side's first innings; 2 and 3 halve to 1, the
    // second.
    FormatText(heading, sizeof heading, "%.21s %s Innings\n", SideSquad(BattingSide()).name,
               FormatTestOrdinal(Current.inningsIndex / 2));
    WriteBallByBallText(heading);
    BallByBallBlockOpen = false;
    BallByBallHeadsDue = false;
    BallByBallLineOpen = false;
}

void WriteBallByBallColumnHeads() {
    if (BallByBallFile == nullptr) {
        return;
    }
    ClearLine();
    BallByBallBlockOpen = true;
    BallByBallHeadsDue = true;
}

void EndBallByBallOverBlockInOpenFile() {
    if (BallByBallBlockOpen && !BallByBallHeadsDue) {
        WriteBallByBallText(kClosingRule);
    }
    BallByBallBlockOpen = false;
    BallByBallHeadsDue = false;
    BallByBallLineOpen = false;
}

void StartBallByBallOverLineInOpenFile() {
    if (!BallByBallBlockOpen) {
        WriteBallByBallColumnHeads();
    }
    ClearLine();
    const int time = PresentBallTime();
    char start[16];
    // The time holds hours and minutes as one number: 1105 gives "|11:05|" in columns 0-6. The
    // bowler follows in columns 7-8, counted from 1, and stays blank for a position above 10.
    FormatText(start, sizeof start, "|%2d:%02d|", time / 100, time % 100);
    PutText(0, start);
    if (Current.bowler <= 10) {
        FormatText(start, sizeof start, "%2d", Current.bowler + 1);
        PutText(7, start);
    }
    PutText(9, "|");
    BallByBallLineOpen = true;
}

void FinishBallByBallOverLineInOpenFile() {
    if (!BallByBallLineOpen) {
        if (Current.legalBalls >= kBallsPerOver) {
            return;
        }
        StartBallByBallOverLineInOpenFile();
    } else if (!BallByBallLineUsed) {
        // Clearing the flag is enough to drop the line, since the next start of a line blanks the
        // buffer.
        BallByBallLineOpen = false;
        return;
    }
    PutFigures();
    WriteOverLine();
}

void WriteBallByBallBreakInOpenFile(std::string_view text) {
    if (CurrentInnings->balls > 0) {
        // The line must be finished before the block is ended, because ending the block clears the
        // open-line flag and would lose the deliveries placed so far.
        FinishBallByBallOverLineInOpenFile();
        EndBallByBallOverBlockInOpenFile();
    }
    WriteBallByBallText(text);
    WriteBallByBallText("\n");
    if (Current.legalBalls < kBallsPerOver) {
        // The new block's heads are only marked as due here, so they appear only if a later line
        // is written. After six legal balls no block is begun; the next over's line opens its own.
        WriteBallByBallColumnHeads();
        StartBallByBallOverLineInOpenFile();
    }
}

void WriteBallByBallEventInOpenFile(std::string_view text) {
    if (CurrentInnings->balls > 0) {
        EndBallByBallOverBlockInOpenFile();
    }
    WriteBallByBallText(text);
    WriteBallByBallText("\n");
}

void PlaceBallByBallSymbol(int outcomeCode, int delivery, int shownSlot) {
    if (BallByBallFile == nullptr || delivery < 1) {
        return;
    }
    // The place comes from the delivery's number in the over, not from the symbols already in the
    // line. Delivery 3 goes to place 2, column 14 for the first batsman; delivery 10 returns to
    // place 0. After a break following delivery 4, the fresh line therefore starts at place 4.
    const int place = (delivery - 1) % kSymbolsPerBatsman;
    if (place == 0 && delivery > 1 && BallByBallLineOpen && BallByBallLineUsed) {
        ContinueOverLine();
    }
    // Set even for an outcome without a symbol, so that finishing the over keeps the line instead
    // of dropping it as empty.
    BallByBallLineUsed = true;
    if (const char* symbol = BallSymbol(outcomeCode)) {
        PutText(kSymbolColumn[shownSlot == 0 ? 0 : 1] + 2 * place, symbol);
    }
}
