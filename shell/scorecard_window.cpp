// The Scorecard window: the batting card of the innings in play with its extras, total and the
// fall of wickets.
#include "shell/scorecard_window.h"

#include <algorithm>
#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/weather_interruption.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"

namespace {

using platform::TextAlignment;

// Paints the batting card of CurrentInnings as a grid scaled to the window. DrawScorecard checks
// that the card may be shown, then builds a Card, which works out the grid and blackens the
// window. From there a running y passes down through the heading, batsmen, extras, total and fall
// of wickets, so each part begins where the one before ended.
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kWhite{255, 255, 255};
constexpr platform::Colour kYellow{255, 255, 0};
constexpr platform::Colour kCyan{0, 255, 255};
constexpr platform::Colour kGreen{0, 128, 0};
constexpr platform::Colour kPurple{128, 0, 128};
constexpr platform::Colour kGrey{128, 128, 128};
// A full card fits these rows: the batsmen start at row 1.5, the extras follow at 12.5 and the
// total at 13.5, the wickets' heading stands at 15 and the tenth wicket ends at 26.
constexpr int kRowsOfCard = 28;

// The card's grid: columns of u pixels from x0, rows of r pixels from y0.
class Card {
  public:
    explicit Card(platform::WindowId window) : context_(window) {
        const platform::Size client = platform::ClientSize(window);
        width = client.width;
        // The narrow card ends with the runs at column 29. The 40 columns of the wide one make
        // room for balls, fours and sixes at 33, 36 and 39.
        const int columns = LayoutWidth < 1152 ? 29 : 40;
        u = client.width / columns;
        // Pixels left over by the whole-number column width are split between both sides: a width
        // of 300 over 29 columns gives u = 10 with 10 left over, so x0 = 5. The rows do the same
        // with y0.
        x0 = (client.width % columns) / 2;
        r = client.height / kRowsOfCard;
        y0 = (client.height % kRowsOfCard) / 2;
        context_.fillRect({0, 0, client.width, client.height}, kBlack);
        context_.setOpaqueText(false);
    }

    void text(platform::Colour colour, TextAlignment alignment, int x, int y,
              const std::string& text) {
        context_.setTextColour(colour);
        context_.setAlignment(alignment);
        context_.textOut(x, y, text);
    }

    int width = 0;
    int u = 0;
    int x0 = 0;
    int r = 0;
    int y0 = 0;

  private:
    platform::DrawingContext context_;
};

platform::Colour BatsmanColour(int position) {
    // The two men at the crease take the colours they have on the scoreboard, white and yellow,
    // and the others are grey.
    if (position == Current.shownBatsmen[0]) {
        return kWhite;
    }
    return position == Current.shownBatsmen[1] ? kYellow : kGrey;
}

// The batsmen in the order they came in; returns the row below the last.
int DrawBatsmen(Card& card, int y) {
    const int batting = BattingSide();
    const bool wide = LayoutWidth >= 1152;
    for (int entry = 0; entry < 11; ++entry) {
        const int position = CurrentInnings->battingOrder[entry];
        // An entry outside 0 to 10 ends the batting order, so the extras move up directly under
        // the last man listed.
        if (position < 0 || position > 10) {
            break;
        }
        const BatsmanInnings batsman = CurrentInnings->batsmen[position];
        card.text(BatsmanColour(position), TextAlignment::Left, card.x0, y,
                  XIDisplayName(batting, position));
        card.text(BatsmanColour(position), TextAlignment::Right, card.x0 + 29 * card.u, y,
                  Format("%d", int(batsman.runs)));
        // This test must match the one that gives Card its 40 columns, or these figures would fall
        // outside the window.
        if (wide) {
            card.text(BatsmanColour(position), TextAlignment::Right, card.x0 + 33 * card.u, y,
                      Format("%d", int(batsman.balls)));
            card.text(BatsmanColour(position), TextAlignment::Right, card.x0 + 36 * card.u, y,
                      Format("%d", int(batsman.fours)));
            card.text(BatsmanColour(position), TextAlignment::Right, card.x0 + 39 * card.u, y,
                      Format("%d", int(batsman.sixes)));
        }
        y += card.r;
    }
    return y;
}

// "(3 Wkts 14.2 Overs)": the endings only from two wickets and from two overs' balls.
std::string TotalDetail() {
    const int wickets = CurrentInnings->wickets;
    const int balls = CurrentInnings->balls;
    // Overs come from the balls bowled: 86 balls give 86 / 6 = 14 and 86 % 6 = 2, shown as 14.2.
    return Format("(%d Wkt%s %d.%d Over%s)", wickets, wickets >= 2 ? "s" : "", balls / 6, balls % 6,
                  balls >= 12 ? "s" : "");
}

void DrawFallOfWickets(Card& card, int y) {
    card.text(kPurple, TextAlignment::Left, card.x0, y, "Fall of Wickets");
    // At most ten entries are read from the fall of wickets, whatever the count holds.
    const int wickets = std::min<int>(CurrentInnings->wickets, 10);
    for (int wicket = 0; wicket < wickets; ++wicket) {
        // Stepping down before drawing puts the first wicket on the row below the heading.
        y += card.r;
        const FallOfWicket fall = CurrentInnings->fallOfWickets[wicket];
        card.text(kCyan, TextAlignment::Right, card.x0 + 4 * card.u, y,
                  Format("%d", int(fall.total)));
        card.text(kGrey, TextAlignment::Left, card.x0 + 6 * card.u, y,
                  XIDisplayName(BattingSide(), fall.batsmanOut));
    }
}

} // namespace

void DrawScorecard() {
    const platform::WindowId window = MatchWindow(kScorecardWindow);
    // The checks come before the Card is made, because making it already blackens the window.
    if (!IsInteractivePlay() || LayoutWidth < 1024 || window == platform::kNoWindow ||
        !platform::IsWindowEnabled(window) || CurrentInnings == nullptr || CurrentTest == nullptr) {
        return;
    }
    // During a weather stoppage the window keeps what it shows, as no fill has been done yet.
    if (IsPlayStoppedByWeather()) {
        return;
    }
    Card card(window);
    const std::string squad(TextOfField(SideSquad(BattingSide() & 1).name));
    card.text(kCyan, TextAlignment::Centre, card.width / 2, card.y0,
              squad + (Current.inningsIndex < 2 ? " 1st" : " 2nd") + " Innings");
    // The list starts one and a half rows below the heading. The y that comes back is the first
    // free row, which the extras take.
    int y = DrawBatsmen(card, card.y0 + 3 * card.r / 2);
    card.text(kGreen, TextAlignment::Left, card.x0, y, "Extras");
    card.text(kGreen, TextAlignment::Right, card.x0 + 29 * card.u, y,
              Format("%d", int(CurrentInnings->extras)));
    y += card.r;
    card.text(kCyan, TextAlignment::Left, card.x0, y, "Total");
    card.text(kPurple, TextAlignment::Centre, card.x0 + 15 * card.u, y, TotalDetail());
    card.text(kCyan, TextAlignment::Right, card.x0 + 29 * card.u, y,
              Format("%d", int(CurrentInnings->runs)));
    DrawFallOfWickets(card, y + 3 * card.r / 2);
}
