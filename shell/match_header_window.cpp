// The match header: the two squads, the Test of the series, its ground and the series score.
#include "shell/match_header_window.h"

#include <string>
#include <string_view>

#include "data/state.h"
#include "data/tables.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"

namespace {

constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kGreen{0, 255, 0};
constexpr platform::Colour kCyan{0, 255, 255};
constexpr platform::Colour kBlue{0, 0, 255};
constexpr platform::Colour kLightGrey{192, 192, 192};
constexpr platform::Colour kYellow{255, 255, 0};
constexpr platform::Colour kRed{255, 0, 0};

// The row unit and the first row for the window's height, by the layout the width is drawn at.
struct HeaderRows {
    int unit;
    int top;
};

HeaderRows RowsFor(int height) {
    if (LayoutWidth < 1152) {
        return {height / 7, (height % 7) / 2};
    }
    if (LayoutWidth < 1280) {
        const int unit = height / 11;
        return {unit, (height % 11) / 2 + 2 * unit};
    }
    const int unit = height / 17;
    return {unit, (height % 17) / 2 + 5 * unit};
}

// The ground the Test is played at; while the Test names none, the home squad's home ground for
// the Test's place in the series.
std::string_view GroundName() {
    if (const GroundStructure* ground = TestGround()) {
        return TextOfField(ground->name);
    }
    const int testIndex = Current.testIndex;
    if (testIndex >= kSquadGroundSlots) {
        return "";
    }
    const int home = SideSquad(0).grounds[testIndex];
    if (home < 0 || home >= TableCounts.grounds + kSpareGroundSlots) {
        return "";
    }
    return TextOfField(GroundTable[home].name);
}

} // namespace

void DrawMatchHeader() {
    const platform::WindowId window = MatchWindow(kMatchHeaderWindow);
    if (LayoutWidth < 1024 || window == platform::kNoWindow || !platform::IsWindowEnabled(window) ||
        !IsInteractivePlay() || CurrentTest == nullptr || SquadTable == nullptr) {
        return;
    }
    const platform::Size client = platform::ClientSize(window);
    platform::DrawingContext context(window);
    context.fillRect({0, 0, client.width, client.height}, kBlack);
    context.setOpaqueText(false);
    context.setAlignment(platform::TextAlignment::Centre);
    const int x = client.width / 2;
    const auto row = [&](platform::Colour colour, int y, std::string_view text) {
        context.setTextColour(colour);
        context.textOut(x, y, text);
    };
    const HeaderRows rows = RowsFor(client.height);
    const int s = rows.unit;
    int y = rows.top;
    row(kGreen, y, TextOfField(SideSquad(0).name));
    row(kCyan, y + s, "vs");
    row(kBlue, y + 2 * s, TextOfField(SideSquad(1).name));
    y += 2 * s + 3 * s / 2;
    row(kLightGrey, y, std::string(FormatTestOrdinal(Current.testIndex)) + " Test");
    y += s;
    row(kYellow, y, GroundName());
    y += 3 * s / 2;
    row(kRed, y,
        Format("%d - %d", int(CurrentSeries.results.won), int(CurrentSeries.results.lost)));
}
