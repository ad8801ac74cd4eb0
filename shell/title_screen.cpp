// The main window's own face between Tests: the title, the version and the next step.
#include "shell/title_screen.h"

#include <string>
#include <vector>

#include "engine/state.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/live_test.h"
#include "shell/match_windows.h"
#include "shell/state.h"
#include "shell/title_screen_text.h"

namespace {

constexpr platform::Colour kGreen{0, 128, 0};
constexpr platform::Colour kTitleColour{255, 255, 0};
constexpr platform::Colour kTextColour{255, 255, 255};

// While a Test is live its windows cover the title screen, and are drawn again with it: those
// of the layout width in play.
void RepaintLiveMatchWindows() {
    if (!IsLiveTest()) {
        return;
    }
    for (const MatchWindowIndex index :
         {kOverWindow, kScoreboardWindow, kMenuWindow, kBowlersWindow, kAggressionWindow,
          kMatchHeaderWindow, kHighlightsWindow, kSessionWindow, kScorecardWindow}) {
        RepaintMatchWindow(MatchWindow(index), true);
    }
}

} // namespace

void PaintTitleScreen() {
    const platform::WindowId window = platform::MainWindow();
    if (window == platform::kNoWindow) {
        return;
    }
    platform::DrawingContext context(window);
    if (MainWindowEraseFlag == 1) {
        const platform::Size client = platform::ClientSize(window);
        context.fillRect({0, 0, client.width, client.height}, kGreen);
        MainWindowEraseFlag = 0;
        RepaintLiveMatchWindows();
    }
    const int centre = LayoutWidth / 2;
    const int middle = LayoutHeight / 2;
    context.setOpaqueText(false);
    context.setAlignment(platform::TextAlignment::Centre);
    context.setTextColour(kTitleColour);
    context.setFont({100, 700, true, platform::FontFamily::Roman});
    context.textOut(centre, middle - 200, "Quill");
    context.textOut(centre, middle - 125, "mont");
    context.setTextColour(kTextColour);
    context.setFont({19, 700, true, platform::FontFamily::Roman});
    context.textOut(centre, middle - 40, "v2.01");
    const std::vector<std::string> prompt = TitleScreenPrompt();
    for (std::size_t line = 0; line < prompt.size(); ++line) {
        context.textOut(centre, middle + 100 + 20 * int(line), prompt[line]);
    }
}
