// The box with the performance points both XIs earned in CurrentTest.
#include "engine/match_points_box.h"

#include <string>

#include "competition/player_updates.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "engine/text_grid.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"

namespace {

// Shows a dialog with both sides' performance points next to each other. RunTestRatingBox opens
// it, and its procedure hands each message to ShowPaintedBox together with Grid and the paint
// function. PaintTestRatingBox then draws the sides through PaintSide, which places every text by
// cell and row of the shared Grid.
constexpr int kOkButton = 150;
constexpr int kGridCells = 86;
// Each side's name and player column, and the right edges of its four figures.
constexpr int kNameCell[2] = {1, 43};
// Side 0 ends at cell 40 and side 1's names start at 43, so the halves stay apart. The last edge,
// 85, must stay below kGridCells.
constexpr int kFigureCells[2][4] = {{21, 27, 33, 40}, {66, 72, 78, 85}};
constexpr const char* kHeads[4] = {"Bat", "Bowl", "Field", "Total"};
// The dialogs' own font, which leaves room for long names within the smallest screen.
const platform::Font kFont{platform::kDialogCharHeight};

// Kept at file level because the paint function receives only the window.
TextGrid Grid;

// The alignment decides which edge of the text the cell marks, and is set anew on each call
// because names and figures alternate.
void DrawAt(platform::DrawingContext& context, platform::TextAlignment alignment, int cell, int row,
            const std::string& text) {
    context.setAlignment(alignment);
    context.textOut(Grid.x(cell), Grid.y(row), text);
}

// Heads go in row 1, row 2 stays empty and positions 0 to 10 fill rows 3 to 13. The total is
// computed from the three raw points together, not by adding up the figures shown.
void PaintSide(platform::DrawingContext& context, int side) {
    DrawAt(context, platform::TextAlignment::Left, kNameCell[side], 1,
           std::string(TextOfField(SideSquad(side).name)));
    for (int figure = 0; figure < 4; ++figure) {
        DrawAt(context, platform::TextAlignment::Right, kFigureCells[side][figure], 1,
               kHeads[figure]);
    }
    for (int position = 0; position < 11; ++position) {
        const int bat = CurrentTest->battingPoints[position][side];
        const int bowl = CurrentTest->bowlingPoints[position][side];
        const int field = CurrentTest->fieldingPoints[position][side];
        // Each figure alone and the total are the sums the ratings take.
        const int figures[4] = {PerformancePoints(bat, 0, 0), PerformancePoints(0, bowl, 0),
                                PerformancePoints(0, 0, field),
                                PerformancePoints(bat, bowl, field)};
        const int row = position + 3;
        DrawAt(context, platform::TextAlignment::Left, kNameCell[side], row,
               XIDisplayName(side, position));
        for (int figure = 0; figure < 4; ++figure) {
            DrawAt(context, platform::TextAlignment::Right, kFigureCells[side][figure], row,
                   Format("%d", figures[figure]));
        }
    }
}

} // namespace

void RunTestRatingBox() {
    platform::RunDialog("TestRatingBox", TestRatingBoxProc);
}

void TestRatingBoxProc(platform::WindowId box, const platform::Message& message) {
    ShowPaintedBox(box, message, Grid, kGridCells, kOkButton, PaintTestRatingBox, &kFont);
}

void PaintTestRatingBox(platform::WindowId box) {
    // PaintSide reads the points through CurrentTest, so without a Test nothing is drawn.
    if (CurrentTest == nullptr) {
        return;
    }
    platform::DrawingContext context(box);
    // The same font goes to ShowPaintedBox along with Grid; change both together.
    context.setFont(kFont);
    context.setBackgroundColour(platform::kButtonFaceColour);
    context.setOpaqueText(false);
    PaintSide(context, 0);
    PaintSide(context, 1);
}
