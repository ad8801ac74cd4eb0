// The templates of the league's boxes: the table (painted by its procedure), the grid of
// results, the next round's fixtures and the current round's.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::TextAlignment;

constexpr int kSlots = 10;
constexpr int kPairings = 5;

// The procedure sizes the box to its squads and places these below the table.
constexpr ControlTemplate kTableControls[] = {
    {ControlKind::PushButton, 150, "OK", 140, 60, 32, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 152, "Print", 8, 61, 30, 14, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 40, 61, 30, 14, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 260, 61, 22, 14, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 282, 61, 22, 14, TextAlignment::Centre},
};

// A head per away squad along the top and per home squad down the left, a button per cell; the
// procedure sizes the box to the league's squads and places the buttons below the grid.
constexpr auto BuildResultsControls() {
    std::array<ControlTemplate, 2 * kSlots + kSlots * kSlots + 5> controls{};
    std::size_t next = 0;
    for (int i = 0; i < kSlots; ++i) {
        controls[next++] = {ControlKind::StaticText, 200 + i, "", 44 + 25 * i, 8, 23, 10,
                            TextAlignment::Centre};
        controls[next++] = {ControlKind::StaticText, 300 + i, "", 6, 22 + 15 * i, 36, 10};
    }
    for (int home = 0; home < kSlots; ++home) {
        for (int away = 0; away < kSlots; ++away) {
            controls[next++] = {ControlKind::PushButton,
                                400 + 10 * home + away,
                                "",
                                44 + 25 * away,
                                20 + 15 * home,
                                23,
                                13,
                                TextAlignment::Centre};
        }
    }
    controls[next++] = {ControlKind::PushButton, 150, "OK", 132, 180, 32, 16,
                        TextAlignment::Centre,   true};
    controls[next++] = {ControlKind::PushButton, 152, "Print", 6, 181, 26, 14,
                        TextAlignment::Centre};
    controls[next++] = {ControlKind::PushButton, 153, "File", 34, 181, 22, 14,
                        TextAlignment::Centre};
    controls[next++] = {ControlKind::PushButton, 154, "Mail", 246, 181, 22, 14,
                        TextAlignment::Centre};
    controls[next++] = {ControlKind::PushButton, 155, "HTML", 268, 181, 22, 14,
                        TextAlignment::Centre};
    return controls;
}

constexpr auto kResultsControls = BuildResultsControls();

// The title and a row per pairing: the home squad, "vs" and the away squad.
constexpr auto BuildFixturesControls() {
    std::array<ControlTemplate, 2 + 3 * kPairings> controls{};
    std::size_t next = 0;
    controls[next++] = {ControlKind::StaticText, 90, "", 6, 6, 208, 10, TextAlignment::Centre};
    for (int k = 0; k < kPairings; ++k) {
        const int y = 24 + 14 * k;
        controls[next++] = {ControlKind::StaticText, 100 + k, "", 6, y, 90, 10,
                            TextAlignment::Right};
        controls[next++] = {ControlKind::StaticText, 300 + k, "vs", 100, y, 20, 10,
                            TextAlignment::Centre};
        controls[next++] = {ControlKind::StaticText, 200 + k, "", 124, y, 90, 10};
    }
    controls[next++] = {ControlKind::PushButton, 150, "OK", 88, 24 + 14 * kPairings + 6, 44, 16,
                        TextAlignment::Centre,   true};
    return controls;
}

constexpr auto kFixturesControls = BuildFixturesControls();

// The title and a row per pairing: the home squad, how the fixture stands, the away squad and
// the button that opens its series.
constexpr auto BuildSummaryControls() {
    std::array<ControlTemplate, 2 + 4 * kPairings> controls{};
    std::size_t next = 0;
    controls[next++] = {ControlKind::StaticText, 90, "", 6, 6, 246, 10, TextAlignment::Centre};
    for (int k = 0; k < kPairings; ++k) {
        const int y = 24 + 16 * k;
        controls[next++] = {ControlKind::StaticText, 100 + k, "", 6, y + 2, 84, 10,
                            TextAlignment::Right};
        controls[next++] = {ControlKind::StaticText, 300 + k, "", 92, y + 2, 40, 10,
                            TextAlignment::Centre};
        controls[next++] = {ControlKind::StaticText, 200 + k, "", 134, y + 2, 84, 10};
        controls[next++] = {ControlKind::PushButton, 400 + k, "View", 222, y, 30, 13,
                            TextAlignment::Centre};
    }
    controls[next++] = {ControlKind::PushButton, 150, "OK", 107, 24 + 16 * kPairings + 6, 44, 16,
                        TextAlignment::Centre,   true};
    return controls;
}

constexpr auto kSummaryControls = BuildSummaryControls();

} // namespace

const platform::DialogTemplate kLeagueTableBox = {"LeagueTableBox", "League Table", 312, 84,
                                                  kTableControls};
const platform::DialogTemplate kLeagueResultsBox = {"LeagueResultsBox", "League Results", 296, 202,
                                                    kResultsControls};
const platform::DialogTemplate kLeagueFixturesBox = {
    "LeagueFixturesBox", "Next League Fixtures", 220, 24 + 14 * kPairings + 28, kFixturesControls};
const platform::DialogTemplate kLeagueSummaryBox = {
    "LeagueSummaryBox", "Current League Fixtures", 258, 24 + 16 * kPairings + 28, kSummaryControls};

} // namespace resources
