// The templates of the next batsman and the next bowler: a radio button per XI position with the
// player's words beside it, the declaration or the new ball, and OK.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

// One row for each place in the XI. Ids add the position to a base, so position 0 is the first
// row.
constexpr int kPositions = 11;
constexpr int kRowHeight = 12;

constexpr int kBatsmanTop = 8;
// Two controls per position, then the check box and OK: 2 * 11 + 2 = 24.
constexpr int kBatsmanControls = 2 * kPositions + 2;

constexpr std::array<ControlTemplate, kBatsmanControls> BatsmanControls() {
    std::array<ControlTemplate, kBatsmanControls> controls{};
    for (int p = 0; p < kPositions; ++p) {
        const int top = kBatsmanTop + p * kRowHeight;
        // Radio button and text take neighbouring slots: position 4 fills slots 8 and 9 with ids
        // 104 and 204, at y 56 and 57.
        controls[2 * p] = {ControlKind::RadioButton, 100 + p, "", 8, top, 150, 10};
        controls[2 * p + 1] = {ControlKind::StaticText, 200 + p, "", 162, top + 1, 58, 9};
    }
    // Comes to 8 + 11 * 12 + 4 = 144, which puts OK at 160. The check box starts without text, so
    // its words must be set at run time.
    const int below = kBatsmanTop + kPositions * kRowHeight + 4;
    controls[2 * kPositions] = {ControlKind::CheckBox, 140, "", 8, below, 212, 10};
    controls[2 * kPositions + 1] = {ControlKind::PushButton, 150, "OK", 94, below + 16, 40, 14,
                                    TextAlignment::Centre,   true};
    return controls;
}

constexpr auto kBatsmanControlList = BatsmanControls();

// The bowler's columns: fatigue, type, then overs, maidens, runs and wickets.
constexpr int kBowlerTop = 18;
constexpr int kFigureColumns = 6;
// One table serves both the headings and the cells below them, which keeps them aligned. The ids
// are bases a hundred apart, to which the position is added; the block from 100 holds the radio
// buttons, the check box and OK.
constexpr struct {
    int id;
    int x;
    int width;
    const char* heading;
    TextAlignment alignment;
} kColumns[kFigureColumns] = {
    {200, 160, 48, "Fitness", TextAlignment::Left}, {300, 212, 60, "Type", TextAlignment::Left},
    {400, 274, 20, "O", TextAlignment::Right},      {500, 296, 20, "M", TextAlignment::Right},
    {600, 318, 22, "R", TextAlignment::Right},      {700, 342, 16, "W", TextAlignment::Right},
};
// Six headings, eleven rows of a radio button and six cells, then the check box and OK: 6 + 11 * 7
// + 2 = 85. It must match what BowlerControls writes, since a surplus slot would stay a blank
// control.
constexpr int kBowlerControls = kFigureColumns + kPositions * (1 + kFigureColumns) + 2;

constexpr std::array<ControlTemplate, kBowlerControls> BowlerControls() {
    std::array<ControlTemplate, kBowlerControls> controls{};
    int next = 0;
    for (const auto& column : kColumns) {
        controls[next++] = {
            ControlKind::StaticText, -1, column.heading, column.x, 6, column.width, 9,
            column.alignment};
    }
    // Position 2 sits at y 42, with radio button 102, overs 402 and wickets 702. Unlike the
    // batsman's list, slots are filled by a running index, so the order of the writes decides the
    // order of the controls.
    for (int p = 0; p < kPositions; ++p) {
        const int top = kBowlerTop + p * kRowHeight;
        controls[next++] = {ControlKind::RadioButton, 100 + p, "", 6, top, 150, 10};
        for (const auto& column : kColumns) {
            controls[next++] = {
                ControlKind::StaticText, column.id + p, "", column.x, top + 1, column.width, 9,
                column.alignment};
        }
    }
    const int below = kBowlerTop + kPositions * kRowHeight + 4;
    controls[next++] = {ControlKind::CheckBox, 140, "Take new ball", 6, below, 80, 10};
    controls[next++] = {ControlKind::PushButton, 150, "OK", 162, below + 16, 40, 14,
                        TextAlignment::Centre,   true};
    return controls;
}

constexpr auto kBowlerControlList = BowlerControls();

} // namespace

// The sizes of both boxes are plain numbers that don't follow the row constants. Here OK ends at
// 174 and the height is 182, so another position needs a larger height.
const platform::DialogTemplate kNewBatsmanBox = {"NewBatsmanBox", "Select Batsman", 228, 182,
                                                 kBatsmanControlList};
// OK ends at 170 + 14 = 184 and the wickets column at 342 + 16 = 358, just inside 188 and 364. A
// wider column needs a wider box.
const platform::DialogTemplate kNewBowlerBox = {"NewBowlerBox", "Select Bowler", 364, 188,
                                                kBowlerControlList};

} // namespace resources
