// The Bowlers window: the fielding side's bowlers with their fitness, type, innings figures and
// spell, and the choice of the next bowler by a person captaining that side.
#include "shell/bowlers_window.h"

#include <algorithm>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_windows.h"
#include "shell/player_words.h"

// Draws the bowler list and turns clicks into the choice of Current.bowler. DrawBowlers paints the
// rows and enables the button of each bowler who may be chosen. BowlersWindowProc keeps the
// pressed row here from button down to button up; a release on the same row posts the command a
// bowler button would send, so both ways end in ChooseBowler. Rows map to XI positions through
// Current.bowlerList, and the value 65535 stands for none throughout.
std::uint16_t PressedBowlerRow = kNone16;

namespace {

using platform::TextAlignment;

constexpr platform::Colour kGrey{128, 128, 128};
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kPurple{128, 0, 128};
constexpr platform::Colour kDarkRed{128, 0, 0};
constexpr int kRowHeight = 15;
constexpr int kButtonColumn = 15;
constexpr int kColumns = 79;

// The mask keeps the side to 0 or 1 for use as an index. CurrentInnings must not be null here; the
// window procedure and DrawBowlers check it before they reach any helper.
int FieldingSideIndex() {
    return CurrentInnings->fieldingSide & 1;
}

// The fielding side's bowler (an XI position) in a row of the list, 65535 for none.
std::uint16_t BowlerOfRow(int row) {
    // Catches the 65535 of no pressed row as well as clicks below the list, so callers may pass
    // any row and need only test the result.
    if (row < 0 || row >= kBowlerButtonCount) {
        return kNone16;
    }
    const std::uint16_t bowler = Current.bowlerList[row][FieldingSideIndex()];
    // XI positions run from 0 to 10; any other value in the list counts as an empty place.
    return bowler <= 10 ? bowler : kNone16;
}

// Tells whether a press on a row may count at all. It does not look at the single bowler: that is
// left to the state of the row's button and the test against Current.otherBowler.
bool ChoiceOpen() {
    return IsPersonSide(FieldingSideIndex()) &&
           ToolbarButtons.buttons[kNewBowlerButton].state != kButtonDisabled;
}

// Lays text on a grid of 79 equal columns, with half the leftover pixels as left margin. A client
// width of 640 gives u = 8 and x0 = 4, so column 26 lies at x = 212.
class BowlerRows {
  public:
    explicit BowlerRows(platform::WindowId window) : context_(window) {
        const platform::Size client = platform::ClientSize(window);
        u = client.width / kColumns;
        x0 = (client.width % kColumns) / 2;
        // The fill starts right of the first 15 pixels, leaving the strip of the bowler buttons
        // unpainted.
        context_.fillRect({kButtonColumn, 0, client.width, client.height}, kGrey);
        context_.setBackgroundColour(kGrey);
        context_.setOpaqueText(false);
    }

    // The alignment decides what the column marks: the left edge, the centre or the right edge of
    // the text. The offset is in pixels, not columns.
    void text(TextAlignment alignment, int column, int y, const std::string& text, int offset = 0) {
        context_.setAlignment(alignment);
        context_.textOut(x0 + column * u + offset, y, text);
    }

    // An over count as "12" and, for an over begun, ".3" just right of it.
    void overs(int column, int y, int balls) {
        // Whole overs end at the column and the odd balls start one pixel after it, so the overs
        // line up down the list. 27 balls show as "4" and ".3", 24 balls as "4" alone.
        text(TextAlignment::Right, column, y, Format("%d", balls / 6));
        if (balls % 6 != 0) {
            text(TextAlignment::Left, column, y, Format(".%d", balls % 6), 1);
        }
    }

    void setColour(platform::Colour colour) { context_.setTextColour(colour); }

    int u = 0;
    int x0 = 0;

  private:
    platform::DrawingContext context_;
};

void DrawBowlerRow(BowlerRows& rows, int row, int bowler) {
    // Uses the same 15-pixel rows as the mouse code, raised by one pixel: row 3 is drawn at y = 44
    // and clicked from y = 45 to 59. A change of kRowHeight moves both together.
    const int y = kRowHeight * row - 1;
    rows.setColour(bowler == Current.bowler        ? kPurple
                   : bowler == Current.otherBowler ? kDarkRed
                                                   : kBlack);
    const int fielding = FieldingSideIndex();
    rows.text(TextAlignment::Left, 2, y, XIDisplayName(fielding, bowler));
    // The spell comes from Current and the innings figures from CurrentInnings, both indexed by XI
    // position and not by list row.
    const FielderSpell spell = Current.fielders[bowler];
    rows.text(TextAlignment::Centre, 26, y, FitnessWord(spell.fatigue));
    rows.text(TextAlignment::Centre, 37, y,
              BowlingTypeWord(XIPlayer(fielding, bowler).bowlingType));
    const BowlerInnings figures = CurrentInnings->bowlers[bowler];
    rows.overs(45, y, figures.balls);
    rows.text(TextAlignment::Right, 49, y, Format("%d", figures.maidens));
    rows.text(TextAlignment::Right, 53, y, Format("%d", figures.runs));
    rows.text(TextAlignment::Right, 56, y, Format("%d", figures.wickets));
    rows.text(TextAlignment::Right, 60, y, Format("%d", figures.noBalls));
    rows.text(TextAlignment::Right, 63, y, Format("%d", figures.wides));
    rows.overs(68, y, spell.spellBalls);
    rows.text(TextAlignment::Right, 71, y, Format("%d", spell.spellMaidens));
    rows.text(TextAlignment::Right, 75, y, Format("%d", spell.spellRuns));
    rows.text(TextAlignment::Right, 78, y, Format("%d", spell.spellWickets));
}

// A person captaining the fielding side picks between overs, never the last over's bowler.
bool CanChoose(int bowler) {
    return IsPersonSide(FieldingSideIndex()) && bowler != Current.otherBowler &&
           Current.legalBalls == 0;
}

void ChooseBowler(int row) {
    // Cleared before the checks, so a choice that is refused leaves no pressed row behind.
    PressedBowlerRow = kNone16;
    if (ToolbarButtons.buttons[kNewBowlerButton].state == kButtonDisabled) {
        return;
    }
    const std::uint16_t bowler = BowlerOfRow(row);
    if (IsNone16(bowler)) {
        return;
    }
    platform::CheckRadioButton(MatchWindow(kBowlersWindow), kFirstBowlerButtonId,
                               kFirstBowlerButtonId + kBowlerButtonCount - 1,
                               kFirstBowlerButtonId + row);
    Current.bowler = bowler;
}

void PassOn(const platform::Message& message) {
    platform::PostWindowMessage(platform::MainWindow(), message);
}

void ReleaseOnRow(const platform::Message& message) {
    const int row = PressedBowlerRow;
    // Taken and cleared at once, so each press serves one release; a release without a noted press
    // finds no bowler and goes on to the main window.
    PressedBowlerRow = kNone16;
    const std::uint16_t bowler = BowlerOfRow(row);
    // The test for no bowler must come before bowlerButtons is read, since it also rules out a row
    // beyond the array. The button's enabled state brings in the rules of CanChoose as DrawBowlers
    // last applied them, including that the over has not begun.
    if (!ChoiceOpen() || IsNone16(bowler) ||
        !platform::IsWindowEnabled(MatchWindows.bowlerButtons[row])) {
        PassOn(message);
        return;
    }
    // Press and release must fall in the same row: down at y = 47 and up at y = 58 are both row 3,
    // but up at y = 60 is row 4 and chooses nothing. Such a click is dropped, not passed on.
    if (platform::UnpackPosition(message.lParam).y / kRowHeight == row &&
        bowler != Current.otherBowler) {
        platform::PostWindowMessage(
            MatchWindow(kBowlersWindow),
            {platform::kCommandMessage, std::uint32_t(kFirstBowlerButtonId + row), 0});
    }
}

} // namespace

void DrawBowlers() {
    const platform::WindowId window = MatchWindow(kBowlersWindow);
    if (!IsInteractivePlay() || LayoutWidth < 800 || window == platform::kNoWindow ||
        !platform::IsWindowEnabled(window) || CurrentInnings == nullptr || CurrentTest == nullptr ||
        IsNone16(Current.bowler) || IsNone16(Current.otherBowler)) {
        return;
    }
    BowlerRows rows(window);
    // The loop includes this row, so a tall window shows at most 11 bowlers, a full XI. A height
    // of 100 gives 6, which draws rows 0 to 6 with the last one cut off by the edge.
    const int shown = std::min(platform::ClientSize(window).height / kRowHeight, 10);
    int checked = kBowlerButtonCount;
    for (int row = 0; row <= shown && row < kBowlerButtonCount; ++row) {
        const std::uint16_t bowler = BowlerOfRow(row);
        if (IsNone16(bowler)) {
            // The list is filled from the front, so the first empty place ends it.
            break;
        }
        DrawBowlerRow(rows, row, bowler);
        if (const platform::WindowId button = MatchWindows.bowlerButtons[row]) {
            platform::EnableWindow(button, CanChoose(bowler));
        }
        if (bowler == Current.bowler && checked == kBowlerButtonCount) {
            checked = row;
        }
    }
    // When no drawn row holds the current bowler, checked is still kBowlerButtonCount and the id
    // passed is one past the last button, matching none of them.
    platform::CheckRadioButton(window, kFirstBowlerButtonId,
                               kFirstBowlerButtonId + kBowlerButtonCount - 1,
                               kFirstBowlerButtonId + checked);
}

bool BowlersWindowProc(const platform::Message& message) {
    switch (message.number) {
    case platform::kCommandMessage: {
        // The low 16 bits of wParam carry the control id. Ids outside the bowler buttons are
        // ignored but still count as handled.
        const int row = int(message.wParam & 0xFFFF) - kFirstBowlerButtonId;
        if (row >= 0 && row < kBowlerButtonCount && CurrentInnings != nullptr) {
            ChooseBowler(row);
        }
        return true;
    }
    case platform::kLeftButtonDownMessage:
        // While the choice is closed the press is not noted, and that is what makes the release
        // pass the click on to the main window.
        if (CurrentInnings != nullptr && ChoiceOpen()) {
            PressedBowlerRow =
                std::uint16_t(std::max(0, platform::UnpackPosition(message.lParam).y) / kRowHeight);
        }
        return true;
    case platform::kLeftButtonUpMessage:
        if (CurrentInnings == nullptr) {
            PressedBowlerRow = kNone16;
            PassOn(message);
        } else {
            ReleaseOnRow(message);
        }
        return true;
    case platform::kRightButtonUpMessage:
        PassOn(message);
        return true;
    default:
        return false;
    }
}
