// The box with the full scorecard of one innings of the Test, its state in the caption.
#include "shell/scoreboard_box.h"

#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/clock_time.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/text_grid.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/windows.h"

namespace {

// Draws the full scorecard of one innings in a box, placing each text by the cells of one shared
// grid. ScoreboardBoxProc gives the grid and PaintInningsScoreboard to ShowPaintedBox; the
// painting reads CurrentTest, CurrentInnings and Current and works downwards through batting,
// extras, total, fall of wickets and bowling, with earlier scores on fixed rows at the foot.
// ShowInningsScoreboard takes the same path for an earlier innings by swapping CurrentInnings and
// Current.inningsIndex while the box runs, then puts both back.
constexpr int kOkButton = 150;
constexpr int kGridCells = 88;
constexpr int kLunchNoteMinutes = 50;
constexpr int kTeaNoteMinutes = 30;

using platform::TextAlignment;

// Shared by the box procedure, which hands it to ShowPaintedBox, and by the painting below, which
// takes its cell positions and line height from it.
TextGrid Grid;

class Painter {
  public:
    explicit Painter(platform::WindowId box) : context_(box) {
        context_.setBackgroundColour(platform::kButtonFaceColour);
        context_.setOpaqueText(false);
    }

    void left(int cell, int y, const std::string& text) {
        draw(TextAlignment::Left, cell, y, text);
    }
    void right(int cell, int y, const std::string& text) {
        draw(TextAlignment::Right, cell, y, text);
    }
    void centred(int cell, int y, const std::string& text) {
        draw(TextAlignment::Centre, cell, y, text);
    }
    // Text starting a pixel past a cell's left edge.
    void leftPast(int cell, int y, const std::string& text) {
        context_.setAlignment(TextAlignment::Left);
        // The extra pixel keeps a text clear of one right-aligned at the same cell, as with the
        // odd balls after a bowler's whole overs.
        context_.textOut(Grid.x(cell) + 1, y, text);
    }

  private:
    void draw(TextAlignment alignment, int cell, int y, const std::string& text) {
        context_.setAlignment(alignment);
        context_.textOut(Grid.x(cell), y, text);
    }

    platform::DrawingContext context_;
};

std::string SquadName(int side) {
    return std::string(TextOfField(SideSquad(side & 1).name));
}

// The ending appears once count reaches singularBelow. With 12 for balls, 11 balls give "Over" and
// 12 give "Overs"; with 2 for wickets, none and one both give "Wkt".
const char* Plural(int count, int singularBelow) {
    return count < singularBelow ? "" : "s";
}

// Both ends count: from 1300 with 50 minutes, 1300 and 1350 are inside and 1351 is not.
bool TimeWithin(int time, int from, int minutes) {
    return time >= from && time <= AddClockMinutes(from, minutes);
}

// The runs a side made in the Test's innings so far.
int SideRuns(int side) {
    int runs = 0;
    for (const InningsStructure& innings : CurrentTest->innings) {
        // An innings not begun is passed over, so its battingSide is not relied on. The side must
        // come in as 0 or 1 to match.
        if (innings.state != kInningsNotBegun && innings.battingSide == side) {
            runs += innings.runs;
        }
    }
    return runs;
}

// What the state of the innings adds to its heading: the day's moments while it is in play, how
// it or the Test ended otherwise.
std::string InningsStateText(const InningsStructure& innings) {
    switch (innings.state) {
    case kInningsInProgress: {
        std::string text;
        const std::string day = Format(" Day %d", int(Current.day));
        const int time = Current.timeOfDay;
        const bool stopped = CurrentTest->playStopped == 1;
        // The notes below are separate tests that append, so more than one can stand in the
        // caption; if none applies the text stays empty.
        if (innings.balls == 0) {
            text += day + " Start";
        }
        if (stopped && TimeWithin(time, SessionTimes.lunch, kLunchNoteMinutes)) {
            text += day + " Lunchtime";
        }
        if (stopped && TimeWithin(time, SessionTimes.tea, kTeaNoteMinutes)) {
            text += day + " Teatime";
        }
        // Stumps needs both the clock and the overs: past the hour with fewer than the day's
        // minimum bowled, play is still on and nothing is added.
        if (time >= SessionTimes.stumps && Current.oversToday >= Current.minimumOversToday) {
            text += day + " Stumps";
        }
        return text;
    }
    case kInningsEnded:
        return " End Innings";
    case kInningsDeclared:
        return " Declared";
    case kInningsTestDrawn:
        return " End of Test - Draw";
    case kInningsTestDecided:
        // In a decided Test, a batting side with wickets left has won. With all ten down it has
        // tied if both sides' match totals are equal, and lost otherwise.
        if (innings.wickets < 10) {
            return " End of Test - Won";
        }
        return SideRuns(innings.battingSide & 1) == SideRuns(innings.fieldingSide & 1)
                   ? " End of Test - Tie"
                   : " End of Test - Lost";
    default:
        return {};
    }
}

std::string ScoreboardCaption(const InningsStructure& innings) {
    // The ordinal comes from Current.inningsIndex, not from the innings passed in, so the index
    // and CurrentInnings have to name the same innings.
    const int index = Current.inningsIndex;
    std::string caption =
        SquadName(innings.battingSide) + (index < 2 ? " 1st Innings" : " 2nd Innings");
    const InningsStructure& third = CurrentTest->innings[2];
    // Sides normally alternate, so the third innings belonging to the side that batted second
    // means a follow-on. The note is added to the third innings' caption alone.
    if (index == 2 && third.state != kInningsNotBegun &&
        third.battingSide == CurrentTest->innings[1].battingSide) {
        caption += " Following On";
    }
    return caption + InningsStateText(innings);
}

std::string DismissalText(const InningsStructure& innings, const BatsmanInnings& batsman) {
    const int fielding = innings.fieldingSide & 1;
    // Only the part before the bowler is made here; PaintBatting adds "b" and the name in their
    // own column. A batsman who was bowled therefore falls to the default and gets an empty text.
    switch (batsman.howOut) {
    case kNotOut:
        return "                               not out";
    case kCaught:
        if (batsman.fielder == batsman.bowler) {
            // The leading spaces carry the "&" over towards the bowler's column, so the row reads
            // on into the "b" and name painted there.
            return "                                    ct   &";
        }
        return std::string("ct  ") + XIDisplayName(fielding, batsman.fielder);
    case kRunOut:
        return "         run out";
    case kLbw:
        return "           lbw";
    case kStumped:
        return std::string("st  ") + XIDisplayName(fielding, batsman.fielder);
    default:
        return {};
    }
}

// An XI position from an order, or -1 at its end.
int OrderEntry(std::int16_t entry) {
    return entry >= 0 && entry <= 10 ? entry : -1;
}

// The batting rows, extras and total; the y of the total's row.
int PaintBatting(Painter& painter, const InningsStructure& innings) {
    const int line = Grid.lineHeight;
    int y = line;
    for (int place = 0; place < 11; ++place) {
        const int position = OrderEntry(innings.battingOrder[place]);
        // The order is filled from the front, so the first entry outside 0 to 10 ends the list and
        // the extras follow directly below the last batsman.
        if (position < 0) {
            break;
        }
        const BatsmanInnings& batsman = innings.batsmen[position];
        painter.left(1, y, XIDisplayName(innings.battingSide & 1, position));
        if (const std::string dismissal = DismissalText(innings, batsman); !dismissal.empty()) {
            painter.left(23, y, dismissal);
        }
        // A bowler of 255 means that none is credited, and the column stays blank.
        if (batsman.bowler < 255) {
            painter.left(50, y,
                         std::string("b  ") +
                             XIDisplayName(innings.fieldingSide & 1, batsman.bowler));
        }
        painter.right(77, y, Format("%d", int(batsman.runs)));
        painter.right(82, y, Format("%d", int(batsman.balls)));
        painter.right(85, y, Format("%d", int(batsman.fours)));
        painter.right(87, y, Format("%d", int(batsman.sixes)));
        y += line;
    }
    painter.left(1, y, "Extras");
    painter.centred(48, y,
                    Format("(byes %d   leg byes %d   no balls %d   wides %d)", int(innings.byes),
                           int(innings.legByes), int(innings.noBalls), int(innings.wides)));
    painter.right(77, y, Format("%d", int(innings.extras)));
    y += line;
    const int wickets = innings.wickets;
    const int balls = innings.balls;
    painter.left(1, y, "Total");
    // Balls are turned into overs and odd balls: 86 balls are 86 / 6 = 14 overs and 86 % 6 = 2
    // balls, shown as 14.2.
    painter.centred(48, y,
                    Format("(%d Wkt%s  %d.%d Over%s)", wickets, Plural(wickets, 2), balls / 6,
                           balls % 6, Plural(balls, 12)));
    painter.right(77, y, Format("%d", int(innings.runs)));
    return y;
}

void PaintFallOfWickets(Painter& painter, const InningsStructure& innings, int y) {
    painter.left(1, y, Format("Fall of Wkt%s", innings.wickets == 1 ? "" : "s"));
    // The limit of 10 keeps the index inside the ten wickets drawn here, whatever the wicket count
    // says.
    for (int wicket = 0; wicket < innings.wickets && wicket < 10; ++wicket) {
        // Totals stand five cells apart from cell 24, so the first wicket is centred on 24 and the
        // tenth on 5 * 9 + 24 = 69.
        painter.centred(5 * wicket + 24, y, Format("%d", int(innings.fallOfWickets[wicket].total)));
    }
}

void PaintBowling(Painter& painter, const InningsStructure& innings, int y) {
    for (int place = 0; place < 10; ++place) {
        const int position = OrderEntry(innings.bowlingOrder[place]);
        if (position < 0) {
            break;
        }
        const BowlerInnings& bowler = innings.bowlers[position];
        painter.left(1, y, XIDisplayName(innings.fieldingSide & 1, position));
        painter.right(30, y, Format("%d", bowler.balls / 6));
        // Whole overs are right-aligned at cell 30 and odd balls start just after it, so 14 and
        // 14.2 keep their overs in line. A bowler with no odd balls gets no ".0".
        if (bowler.balls % 6 != 0) {
            painter.leftPast(30, y, Format(".%d", bowler.balls % 6));
        }
        painter.right(36, y, Format("%u", unsigned(bowler.maidens)));
        painter.right(42, y, Format("%d", int(bowler.runs)));
        painter.right(47, y, Format("%u", unsigned(bowler.wickets)));
        painter.right(55, y, Format("%d", int(bowler.noBalls)));
        painter.right(60, y, Format("%d", int(bowler.wides)));
        y += Grid.lineHeight;
    }
}

std::string InningsScore(int index) {
    const InningsStructure& innings = CurrentTest->innings[index];
    return Format("%d-%d", int(innings.runs), int(innings.wickets));
}

// The earlier innings' scores and the target, on the two rows at the foot.
void PaintEarlierInnings(Painter& painter) {
    const int index = Current.inningsIndex;
    const int first = Grid.y(24);
    const int second = Grid.y(25);
    const InningsStructure* innings = CurrentTest->innings;
    // Each score appears only once a later innings is shown: for index 2 the first two are listed,
    // for index 3 the third as well, in the right-hand half.
    if (index >= 1) {
        painter.left(1, first, "1st Inns.");
        painter.left(11, first, SquadName(innings[0].battingSide));
        painter.right(35, first, InningsScore(0));
    }
    if (index >= 2) {
        painter.left(11, second, SquadName(innings[1].battingSide));
        painter.right(35, second, InningsScore(1));
    }
    if (index == 3) {
        painter.left(53, first, "2nd Inns.");
        painter.left(63, first, SquadName(innings[2].battingSide));
        painter.right(87, first, InningsScore(2));
    }
    // A target of 0 means none has been set. The side named is the one batting in the fourth
    // innings, which has to make the runs.
    if (Current.target != 0) {
        painter.left(53, second, "Target");
        painter.left(63, second, SquadName(innings[3].battingSide));
        painter.right(87, second, Format("%d", int(Current.target)));
    }
}

} // namespace

void RunScoreboardBox() {
    platform::RunDialog("ScoreboardBox", ScoreboardBoxProc);
}

void ScoreboardBoxProc(platform::WindowId box, const platform::Message& message) {
    ShowPaintedBox(box, message, Grid, kGridCells, kOkButton, PaintInningsScoreboard);
}

void PaintInningsScoreboard(platform::WindowId box) {
    // Without a Test or an innings there is nothing to read, so both the caption and the box are
    // left alone.
    if (CurrentTest == nullptr || CurrentInnings == nullptr) {
        return;
    }
    const InningsStructure& innings = *CurrentInnings;
    platform::SetWindowText(box, ScoreboardCaption(innings));
    Painter painter(box);
    const int line = Grid.lineHeight;
    // PaintBatting returns the total's row, and one and a half lines below it leave half a line of
    // space: with 16-pixel lines, 24 pixels further down.
    const int fallOfWickets = PaintBatting(painter, innings) + 3 * line / 2;
    PaintFallOfWickets(painter, innings, fallOfWickets);
    PaintBowling(painter, innings, fallOfWickets + 3 * line / 2);
    PaintEarlierInnings(painter);
}

void ShowInningsScoreboard(int innings) {
    // Only indices 0 to 2 are accepted, since the fourth innings can never be an earlier one.
    if (CurrentTest == nullptr || CurrentInnings == nullptr ||
        CurrentInnings->state == kInningsNotBegun || innings < 0 || innings > 2) {
        return;
    }
    InningsStructure* const inPlay = CurrentInnings;
    // A copy of the whole structure is kept with the pointer, because painting reads both: the
    // pointer gives the figures and the index gives the ordinal and the earlier scores.
    const CurrentStructure state = Current;
    CurrentInnings = &CurrentTest->innings[innings];
    Current.inningsIndex = std::uint16_t(innings);
    RunScoreboardBox();
    // Both are restored before the redraws below, which would otherwise run with the earlier
    // innings still standing as the current one.
    Current = state;
    CurrentInnings = inPlay;
    const MatchScreen& screen = InstalledMatchScreen();
    CallIfInstalled(screen.drawScoreboard);
    // The further windows are redrawn only at layout widths of at least 800 and 1024.
    if (LayoutWidth >= 800) {
        CallIfInstalled(screen.drawAggressionWindow);
    }
    if (LayoutWidth >= 1024) {
        CallIfInstalled(screen.drawHighlights);
        CallIfInstalled(screen.drawSessions);
    }
}
