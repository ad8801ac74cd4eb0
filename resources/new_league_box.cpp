// The template of the box that sets up a new league: a row per squad with its button, name,
// captain and Clear button, the Tests of a fixture or the league's name, the logs, OK and Cancel.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

// Apart from the radio buttons, each kind of control in a row has its own block of a hundred ids,
// with the row number added to the base.
constexpr int kRows = 10;
constexpr int kRowControls = 5;
constexpr int kRowHeight = 16;
// The top of everything below the rows: 8 + 16 * 10 + 4 = 172. The lower controls and the box
// height are all derived from it, so another row moves them together.
constexpr int kBelowRows = 8 + kRowHeight * kRows + 4;

// Row 3 starts at y 56 and has ids 203, 303, 406, 407 and 503. The even radio id is CPU and the
// odd one Human, so the row of a radio button is (id - 400) / 2. The small offsets from y line up
// the lower controls with the buttons, which are 14 high.
constexpr std::array<ControlTemplate, kRowControls> Row(int i) {
    const int y = 8 + kRowHeight * i;
    return {{
        {ControlKind::PushButton, 200 + i, "Get Squad", 6, y, 50, 14, TextAlignment::Centre},
        {ControlKind::StaticText, 300 + i, "", 60, y + 3, 96, 10},
        {ControlKind::RadioButton, 400 + 2 * i, "CPU", 160, y + 2, 38, 10},
        {ControlKind::RadioButton, 401 + 2 * i, "Human", 200, y + 2, 50, 10},
        {ControlKind::PushButton, 500 + i, "Clear", 254, y, 32, 14, TextAlignment::Centre},
    }};
}

// The size is written out: an extra entry fails to compile, but a missing one leaves a blank
// control at the end.
constexpr std::array<ControlTemplate, 10> kLeagueControls = {{
    {ControlKind::StaticText, 599, "Each rubber is played over", 6, kBelowRows + 2, 116, 10},
    {ControlKind::NumberEdit, 600, "", 124, kBelowRows, 20, 12},
    {ControlKind::StaticText, 601, "Tests", 148, kBelowRows + 2, 30, 10},
    {ControlKind::StaticText, 799, "League Name", 6, kBelowRows + 18, 64, 10},
    {ControlKind::TextEdit, 800, "", 72, kBelowRows + 16, 120, 12},
    {ControlKind::CheckBox, 700, "PBM/PBeM/Office Pool League", 6, kBelowRows + 34, 160, 10},
    {ControlKind::CheckBox, 900, "Ball by Ball", 204, kBelowRows + 2, 80, 10},
    {ControlKind::CheckBox, 901, "Commentary", 204, kBelowRows + 18, 80, 10},
    {ControlKind::PushButton, 150, "OK", 88, kBelowRows + 52, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 160, kBelowRows + 52, 44, 16, TextAlignment::Centre},
}};

// Rows come first, then the lower controls, 10 * 5 + 10 = 60 in all. The array size comes from the
// same constants as the loops, so no slot is left unfilled.
constexpr auto BuildControls() {
    std::array<ControlTemplate, kRows * kRowControls + kLeagueControls.size()> controls{};
    std::size_t next = 0;
    for (int i = 0; i < kRows; ++i) {
        for (const ControlTemplate& control : Row(i)) {
            controls[next++] = control;
        }
    }
    for (const ControlTemplate& control : kLeagueControls) {
        controls[next++] = control;
    }
    return controls;
}

// Being constexpr, the list is built by the compiler, and a write past its end would be a compile
// error.
constexpr auto kControls = BuildControls();

} // namespace

// The height is 172 + 74 = 246, six units below the end of OK and Cancel at 240.
const platform::DialogTemplate kNewLeagueBox = {"NewLeagueBox", "New League", 292, kBelowRows + 74,
                                                kControls};

} // namespace resources
