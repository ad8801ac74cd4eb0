// The template of the series summary: a row per Test with its title, its status and its buttons,
// the line of how the series stands, the averages and the series' own buttons.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

constexpr int kRows = 6;
constexpr int kRowControls = 10;
// A row has room for a title and a status of two lines each, so that the box fits the smallest
// screen.
constexpr int kRowHeight = 22;
constexpr int kWidth = 420;

// Row n: the title and status, the replay button that stands in the status's place, "View" or
// "V" with "R", the printout, the text and HTML saves and the mail.
constexpr std::array<ControlTemplate, kRowControls> Row(int n) {
    const int y = 8 + kRowHeight * n;
    return {{
        {ControlKind::StaticText, 100 + n, "", 6, y + 2, 124, 20},
        {ControlKind::StaticText, 200 + n, "", 134, y + 2, 184, 20},
        {ControlKind::PushButton, 910 + n, "Watch a complete replay of this Test", 134, y, 184, 14,
         TextAlignment::Centre},
        {ControlKind::PushButton, 300 + n, "View", 322, y, 28, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 310 + n, "V", 322, y, 14, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 900 + n, "R", 338, y, 14, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 400 + n, "P", 354, y, 14, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 500 + n, "F", 370, y, 14, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 600 + n, "M", 386, y, 14, 14, TextAlignment::Centre},
        {ControlKind::PushButton, 700 + n, "H", 402, y, 14, 14, TextAlignment::Centre},
    }};
}

constexpr int kLineTop = 8 + kRowHeight * kRows + 4;
constexpr int kAveragesTop = kLineTop + 16;
constexpr int kButtonsTop = kAveragesTop + 20;

// How the series stands, the averages of both sides, and the series' own buttons.
constexpr std::array<ControlTemplate, 9> kSeriesControls = {{
    {ControlKind::StaticText, 800, "", 6, kLineTop, kWidth - 12, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 802, "Batting Averages", 75, kAveragesTop, 80, 14,
     TextAlignment::Centre},
    {ControlKind::PushButton, 803, "Bowling Averages", 170, kAveragesTop, 80, 14,
     TextAlignment::Centre},
    {ControlKind::PushButton, 804, "Points Average", 265, kAveragesTop, 80, 14,
     TextAlignment::Centre},
    {ControlKind::PushButton, 150, "OK", 40, kButtonsTop, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 806, "Print", 114, kButtonsTop, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 188, kButtonsTop, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 262, kButtonsTop, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 336, kButtonsTop, 44, 16, TextAlignment::Centre},
}};

constexpr auto BuildControls() {
    std::array<ControlTemplate, kRows * kRowControls + kSeriesControls.size()> controls{};
    std::size_t next = 0;
    for (int n = 0; n < kRows; ++n) {
        for (const ControlTemplate& control : Row(n)) {
            controls[next++] = control;
        }
    }
    for (const ControlTemplate& control : kSeriesControls) {
        controls[next++] = control;
    }
    return controls;
}

constexpr auto kControls = BuildControls();

} // namespace

const platform::DialogTemplate kSeriesSummaryBox = {"SeriesSummaryBox", "Series Details", kWidth,
                                                    kButtonsTop + 22, kControls};

} // namespace resources
