// The Highlights window: the latest notable events of the match, the newest at the bottom.
#include "shell/highlights_window.h"

#include <string_view>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/state.h"
#include "engine/weather_interruption.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"

namespace {

// Repaints the whole Highlights window from Current.highlights, filling it black and then writing
// lines from the bottom up. The last entry of the array goes lowest, and the earliest entries are
// left out when the window is too low for all of them.
constexpr platform::Colour kBlack{0, 0, 0};
constexpr platform::Colour kLightGrey{192, 192, 192};

} // namespace

void DrawHighlights() {
    const platform::WindowId window = MatchWindow(kHighlightsWindow);
    if (LayoutWidth < 1024 || window == platform::kNoWindow || !platform::IsWindowEnabled(window) ||
        !IsInteractivePlay() || IsPlayStoppedByWeather()) {
        return;
    }
    const platform::Size client = platform::ClientSize(window);
    const int line = MatchLineHeight();
    platform::DrawingContext context(window);
    context.fillRect({0, 0, client.width, client.height}, kBlack);
    // The height is divided by the line height below, so zero must stop here, with the window
    // already blanked.
    if (line <= 0) {
        return;
    }
    context.setTextColour(kLightGrey);
    context.setOpaqueText(false);
    context.setAlignment(platform::TextAlignment::Left);
    const int x = (client.width % 80) / 2;
    const int top = (client.height % line) / 2;
    // For a height of 200 and lines of 18, top is 1 and the lowest line starts at 181, leaving
    // room for 11 lines.
    int y = client.height - top - line;
    for (int i = kHighlightLines - 1; i >= 0 && y >= top; --i, y -= line) {
        const std::string_view text = TextOfField(Current.highlights[i]);
        // An empty entry still uses up its line, so the others keep their places.
        if (!text.empty()) {
            context.textOut(x, y, text);
        }
    }
}
