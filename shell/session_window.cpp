// The Session window: the score at every lunch, tea and stumps of the match.
#include "shell/session_window.h"

#include <string_view>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/state.h"
#include "engine/weather_interruption.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_windows.h"

namespace {

// Paints the stored session lines in three repeating colours, grouped by day. Each call fills the
// window and draws again from Current.sessions, so nothing is kept between calls.
constexpr platform::Colour kBlack{0, 0, 0};
// Lunch, tea and stumps lines.
constexpr platform::Colour kKindColours[3] = {{0, 0, 255}, {0, 128, 128}, {0, 255, 255}};
// Fifteen lines and the four gaps between the five days make 19.
constexpr int kRows = 19;
// Five days of three lines fill the rows; a sixth day's lunch is kept but not shown.
constexpr int kShownLines = 15;

bool IsSessionLine(std::string_view line) {
    return line.starts_with("Lunch") || line.starts_with("Tea") || line.starts_with("Stumps");
}

} // namespace

void DrawSessions() {
    const platform::WindowId window = MatchWindow(kSessionWindow);
    if (LayoutWidth < 1024 || window == platform::kNoWindow || !platform::IsWindowEnabled(window) ||
        !IsInteractivePlay() || IsPlayStoppedByWeather()) {
        return;
    }
    const platform::Size client = platform::ClientSize(window);
    platform::DrawingContext context(window);
    context.fillRect({0, 0, client.width, client.height}, kBlack);
    context.setOpaqueText(false);
    context.setAlignment(platform::TextAlignment::Left);
    // At a width of 300 there are 29 columns of 10 pixels with 10 left over, so the text starts at
    // x 5 and the scores at 145.
    const int columns = client.width <= 300 ? 29 : 39;
    const int unit = client.width / columns;
    const int x0 = (client.width % columns) / 2;
    const int row = client.height / kRows;
    int y = (client.height % kRows) / 2;
    for (int i = 0; i < kShownLines; ++i) {
        const std::string_view line = TextOfField(Current.sessions[i]);
        if (!IsSessionLine(line)) {
            // Lines are filled in order, so the first one without a session name ends the list.
            break;
        }
        context.setTextColour(kKindColours[i % 3]);
        // The part before the colon is the label and the rest, up to a line break, the score; the
        // colon itself is not drawn.
        const std::size_t colon = line.find(':');
        context.textOut(x0, y, line.substr(0, colon));
        if (colon != std::string_view::npos) {
            const std::string_view rest = line.substr(colon + 1);
            context.textOut(x0 + 14 * unit, y, rest.substr(0, rest.find('\n')));
        }
        y += row;
        // Leaves an empty row after each stumps line.
        if (i % 3 == 2) {
            y += row;
        }
    }
}
