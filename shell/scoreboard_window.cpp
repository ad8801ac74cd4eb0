// The Scoreboard window: the batsmen at the crease, the innings and its score, the day, the last
// wicket, the earlier innings with their buttons and the state of the match.
#include "shell/scoreboard_window.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"
#include "shell/scorecard_window.h"

namespace {

using platform::TextAlignment;

// Repaints the live scoreboard from CurrentTest, CurrentInnings and Current. DrawScoreboard builds
// a Board, which measures the window and fills it with grey, and hands it to the drawing steps,
// which place texts by its line height, character width and half width. The buttons with the
// earlier innings' scores are child windows, moved, shown or hidden to follow the innings index.
// Once the Board is gone, the scorecard and bowlers are redrawn where the layout is wide enough
// for them.
constexpr platform::Colour kWhite{255, 255, 255};
constexpr platform::Colour kYellow{255, 255, 0};
constexpr platform::Colour kCyan{0, 255, 255};
constexpr platform::Colour kGreen{0, 255, 0};
constexpr platform::Colour kPurple{128, 0, 128};
constexpr platform::Colour kDarkRed{128, 0, 0};
constexpr platform::Colour kGrey{128, 128, 128};
// Right-aligned texts and the third button are placed from this fixed x, not from the client width
// that the Board measures.
constexpr int kRightMargin = 638;

std::string SquadName(int side) {
    return std::string(TextOfField(SideSquad(side & 1).name));
}

std::string BattingSquadOf(int innings) {
    return SquadName(CurrentTest->innings[innings].battingSide);
}

class Board {
  public:
    // The board is drawn anew over its grey: a centred text that grew shorter, or a line that
    // is no longer shown, leaves nothing behind.
    explicit Board(platform::WindowId window) : context_(window) {
        // The line height and character width come from the main window's font metrics, measured
        // through a short-lived context of their own.
        const platform::TextMetrics metrics =
            platform::DrawingContext(platform::MainWindow()).metrics();
        line = metrics.height + metrics.externalLeading;
        charWidth = metrics.averageCharWidth;
        const platform::Size client = platform::ClientSize(window);
        half = client.width / 2;
        context_.fillRect({0, 0, client.width, client.height}, kGrey);
        context_.setBackgroundColour(kGrey);
        context_.setOpaqueText(true);
    }

    void text(platform::Colour colour, TextAlignment alignment, int x, int y,
              const std::string& text) {
        context_.setTextColour(colour);
        context_.setAlignment(alignment);
        context_.textOut(x, y, text);
    }

    int line = 0;
    int charWidth = 0;
    int half = 0;

  private:
    platform::DrawingContext context_;
};

std::string DismissalText(const BatsmanInnings& batsman) {
    const int fielding = FieldingSide();
    std::string text;
    // Each case gives the words before the bowler's name, which is added at the end: a catch reads
    // "ct A  b B", and "ct & b B" when fielder and bowler are the same man.
    switch (batsman.howOut) {
    case kBowled:
        text = "b ";
        break;
    case kCaught:
        text = batsman.fielder == batsman.bowler
                   ? std::string("ct & b ")
                   : Format("ct %s  b ", XIDisplayName(fielding, batsman.fielder));
        break;
    case kRunOut:
        text = "run out";
        break;
    case kLbw:
        text = "lbw  b ";
        break;
    case kStumped:
        text = Format("st %s  b ", XIDisplayName(fielding, batsman.fielder));
        break;
    default:
        break;
    }
    // With no bowler credited the words stand alone, which is how a run-out stays "run out".
    if (batsman.bowler < kNone8) {
        text += XIDisplayName(fielding, batsman.bowler);
    }
    return text;
}

void DrawBatsmen(Board& board) {
    const int batting = BattingSide();
    // kNone16 marks an empty place at the crease, and that side of the board is then left blank.
    if (const int first = Current.shownBatsmen[0]; first != kNone16) {
        // The remainder by 11 keeps the index inside the eleven batsmen, while the name is looked
        // up with the position as it stands.
        board.text(kWhite, TextAlignment::Left, board.charWidth, board.line,
                   Format("%s  %d                       ", XIDisplayName(batting, first),
                          int(CurrentInnings->batsmen[first % 11].runs)));
    }
    if (const int second = Current.shownBatsmen[1]; second != kNone16) {
        // Runs come before the name here, the mirror of the left-hand batsman, so that the name
        // ends at the right margin.
        board.text(kYellow, TextAlignment::Right, kRightMargin - board.charWidth, board.line,
                   Format("                     %d  %s",
                          int(CurrentInnings->batsmen[second % 11].runs),
                          XIDisplayName(batting, second)));
    }
}

void DrawInningsAndScore(Board& board) {
    const int index = Current.inningsIndex;
    board.text(
        kCyan, TextAlignment::Centre, board.half, 0,
        Format("%s %s Innings", SquadName(BattingSide()).c_str(), index < 2 ? "1st" : "2nd"));
    board.text(kCyan, TextAlignment::Centre, board.half, board.line,
               Format("% d - %d    ", int(CurrentInnings->runs), int(CurrentInnings->wickets)));
    // The clock, day and overs left belong to an innings in play; in any other state only the
    // heading and score are shown.
    if (CurrentInnings->state != kInningsInProgress) {
        return;
    }
    // Overs bowled can pass the day's allotment, and the count then stops at 0: with 90 for the
    // day and 93 bowled it shows 0, not -3.
    const int oversLeft = std::max(0, int(Options.oversPerDay) - int(Current.oversToday));
    board.text(kGreen, TextAlignment::Right, kRightMargin - board.charWidth, 0,
               Format("   %d Overs Left", oversLeft));
    // The time is held as hours times 100 plus minutes, so 1105 splits into 11 and 05.
    board.text(kGreen, TextAlignment::Left, board.charWidth, 0,
               Format("Day %d - %02d:%02d", int(Current.day), Current.timeOfDay / 100,
                      Current.timeOfDay % 100));
}

void DrawLastWicket(Board& board) {
    // The batsman out last may be of an earlier innings until this one has lost a wicket.
    const int out = Current.lastBatsmanOut;
    if (out == kNone16 || CurrentInnings->wickets == 0) {
        return;
    }
    const BatsmanInnings batsman = CurrentInnings->batsmen[out % 11];
    const int wickets = CurrentInnings->wickets;
    // Wickets are stored from index 0, so the third to fall is entry 2. The remainder by 10 keeps
    // the index within ten entries.
    const int fellAt = wickets > 0 ? CurrentInnings->fallOfWickets[(wickets - 1) % 10].total : 0;
    const std::string text =
        Format("Last Wicket  %s  %s  %d  fell at %d", XIDisplayName(BattingSide(), out),
               DismissalText(batsman).c_str(), int(batsman.runs), fellAt);
    board.text(kPurple, TextAlignment::Left, board.charWidth, 2 * board.line,
               text + std::string(75, ' '));
}

void ShowInningsButton(const Board& board, int button) {
    const platform::WindowId control = MatchWindows.inningsButtons[button];
    if (control == platform::kNoWindow) {
        return;
    }
    // Position is set only when the button goes from hidden to shown, so later redraws leave it
    // where it is and just refresh the score.
    if (!platform::IsWindowVisible(control)) {
        const int x = button < 2 ? board.half * 7 / 8 - 7 * board.charWidth
                                 : kRightMargin - 9 * board.charWidth;
        const int y = button == 1 ? 4 * board.line : 3 * board.line;
        platform::MoveWindow(control, {x, y, x + 8 * board.charWidth, y + board.line});
        platform::ShowWindow(control, true);
    }
    if (!platform::IsWindowEnabled(control)) {
        platform::EnableWindow(control, true);
    }
    const InningsStructure& innings = CurrentTest->innings[button];
    platform::SetWindowText(control, Format("%d-%d", int(innings.runs), int(innings.wickets)));
}

void HideInningsButton(int button) {
    const platform::WindowId control = MatchWindows.inningsButtons[button];
    if (control == platform::kNoWindow) {
        return;
    }
    // A button that is already hidden and disabled is left untouched, which spares needless window
    // calls on each redraw.
    if (platform::IsWindowVisible(control) || platform::IsWindowEnabled(control)) {
        platform::ShowWindow(control, false);
        platform::EnableWindow(control, false);
    }
}

void DrawEarlierInnings(Board& board) {
    const int index = Current.inningsIndex;
    const int c = board.charWidth;
    const int l = board.line;
    if (index >= 1) {
        board.text(kDarkRed, TextAlignment::Left, c, 3 * l, "1st Inns.");
        board.text(kDarkRed, TextAlignment::Left, board.half / 4, 3 * l, BattingSquadOf(0));
    }
    if (index >= 2) {
        board.text(kDarkRed, TextAlignment::Left, board.half / 4, 4 * l, BattingSquadOf(1));
    }
    if (index >= 3) {
        board.text(kDarkRed, TextAlignment::Left, board.half * 17 / 16, 3 * l, "2nd Inns.");
        board.text(kDarkRed, TextAlignment::Left, board.half * 21 / 16, 3 * l, BattingSquadOf(2));
    }
    for (int button = 0; button < kInningsButtonCount; ++button) {
        // Button n carries innings n and appears once a later one is reached: at index 2, buttons
        // 0 and 1 show and button 2 is hidden.
        if (index >= button + 1) {
            ShowInningsButton(board, button);
        } else {
            HideInningsButton(button);
        }
    }
}

// The runs the batting side stands ahead (positive) or behind (negative) in the match.
std::int16_t MatchDifference() {
    const int runs = CurrentInnings->runs;
    const auto& innings = CurrentTest->innings;
    const int i0 = innings[0].runs;
    const int i1 = innings[1].runs;
    const int i2 = innings[2].runs;
    // The second and third innings having the same batting side means a follow-on, which changes
    // whose runs are added together. In the second innings the flag is worked out but not used.
    const bool followOn = innings[1].battingSide == innings[2].battingSide;
    switch (Current.inningsIndex) {
    case 1:
        // The first innings' total is all there is to compare with: 250 against 300 gives -50.
        return std::int16_t(runs - i0);
    case 2:
        // After a follow-on the batting side adds its second-innings total: 200 + 150 - 400 = -50.
        // Otherwise it adds the first: 200 + 300 - 250 = 250 ahead.
        return std::int16_t(followOn ? runs + i1 - i0 : runs + i0 - i1);
    default:
        // The extra 1 is the run that takes a chasing side past the other. With totals of 300, 250
        // and 200 and 100 made so far, 250 + 100 - 300 - 200 - 1 = -151, so 151 are required.
        return std::int16_t(followOn ? i0 + runs - i1 - i2 - 1 : i1 + runs - i0 - i2 - 1);
    }
}

std::string MatchStateText(int difference, const char* squad) {
    // With a target set, a negative difference is worded as runs still required; without one, the
    // same figure reads as runs behind.
    if (Current.target != 0) {
        if (difference == 0) {
            return "Scores are level                           ";
        }
        if (difference == -1) {
            return Format("%s require 1 run to win   ", squad);
        }
        if (difference < -1) {
            return Format("%s require %d runs to win   ", squad, -difference);
        }
    }
    if (difference == 0) {
        return "Scores are level                               ";
    }
    if (difference == 1) {
        return Format("%s are 1 run ahead        ", squad);
    }
    if (difference > 1) {
        return Format("%s are %d runs ahead        ", squad, difference);
    }
    if (difference == -1) {
        return Format("%s are 1 run behind   ", squad);
    }
    return Format("%s are %d runs behind   ", squad, -difference);
}

void DrawMatchState(Board& board) {
    // There is no total to measure against in the first innings, and a lead or deficit is shown
    // only while the innings is in play.
    if (Current.inningsIndex < 1 || CurrentInnings->state != kInningsInProgress) {
        return;
    }
    const std::string squad = SquadName(BattingSide());
    board.text(kDarkRed, TextAlignment::Left, board.half * 17 / 16, 4 * board.line,
               MatchStateText(MatchDifference(), squad.c_str()));
}

} // namespace

void DrawScoreboard() {
    const platform::WindowId window = MatchWindow(kScoreboardWindow);
    // Each of these leaves the window as it is: play not being watched, a window missing or
    // disabled, or no innings or Test to read.
    if (!IsInteractivePlay() || window == platform::kNoWindow ||
        !platform::IsWindowEnabled(window) || CurrentInnings == nullptr || CurrentTest == nullptr) {
        return;
    }
    {
        // The inner block ends the Board, and with it the drawing context on this window, before
        // the other windows are drawn.
        Board board(window);
        DrawBatsmen(board);
        DrawInningsAndScore(board);
        DrawLastWicket(board);
        DrawEarlierInnings(board);
        DrawMatchState(board);
    }
    if (LayoutWidth >= LeastWidthShowing(kScorecardWindow)) {
        DrawScorecard();
    }
    if (LayoutWidth >= LeastWidthShowing(kBowlersWindow)) {
        CallIfInstalled(InstalledMatchScreen().drawBowlers);
    }
}
