// The Over window: a row for each over of the innings with its bowler and a framed icon for each
// ball, and the notice that bad light or rain stopped play.
#include "shell/over_window.h"

#include <algorithm>

#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/test_access.h"
#include "engine/weather.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/ball_outcome_icons.h"
#include "shell/match_windows.h"

namespace {

constexpr int kRowHeight = 40;
constexpr int kIconSize = 32;
constexpr int kFirstIconLeft = 180;
constexpr platform::Colour kWhite{255, 255, 255};
constexpr platform::Colour kYellow{255, 255, 0};

platform::WindowId EnabledOverWindow() {
    const platform::WindowId window = MatchWindow(kOverWindow);
    if (!IsInteractivePlay() || window == platform::kNoWindow ||
        !platform::IsWindowEnabled(window)) {
        return platform::kNoWindow;
    }
    return window;
}

int RowTop(platform::WindowId window, int row) {
    const int height = platform::ClientSize(window).height;
    return (height % kRowHeight) / 2 + 3 + kRowHeight * row;
}

void DrawFrame(platform::DrawingContext& context, int left, int top, int right, int bottom) {
    context.moveTo(left, top);
    context.lineTo(right, top);
    context.lineTo(right, bottom);
    context.lineTo(left, bottom);
    context.lineTo(left, top);
}

void DrawIconNamed(platform::DrawingContext& context, int x, int y, const std::string& name) {
    if (!name.empty()) {
        context.drawIcon(x, y, name);
    }
}

// One ball's icons framed in the colour of the batsman who faced it; returns the next ball's x.
int DrawBall(platform::DrawingContext& context, int x, int y, int code, int facingMark) {
    const BallOutcomeIcons icons = GetBallOutcomeIcons(code);
    context.setPen(facingMark == 1 ? kWhite : kYellow, 2);
    DrawIconNamed(context, x, y, icons.first);
    if (icons.second.empty()) {
        DrawFrame(context, x - 2, y - 2, x + kIconSize + 2, y + kIconSize + 2);
    } else {
        x += kIconSize;
        DrawIconNamed(context, x, y, icons.second);
        DrawFrame(context, x - kIconSize - 2, y - 2, x + kIconSize + 2, y + kIconSize + 2);
    }
    return x + kRowHeight;
}

// The row's bowler and balls over the row's green; returns where its next ball would go.
int DrawRow(platform::DrawingContext& context, const OverStripRow& row, int y, int width,
            int charWidth) {
    FillGreenRect(context, {0, y - 3, width, y + kRowHeight - 4});
    context.setAlignment(platform::TextAlignment::Left);
    context.textOut(charWidth, y + 12, XIDisplayName(FieldingSide(), row.head));
    int x = kFirstIconLeft;
    for (int ball = 0; ball < kOverStripMarks && row.ballMarks[ball] != kNone16; ++ball) {
        x = DrawBall(context, x, y, row.ballMarks[ball], row.batsmanMarks[ball]);
    }
    return x;
}

void DrawPlayStoppedNotice(platform::DrawingContext& context) {
    if (CurrentSeries.weatherInterrupts == 0 || Current.weather < kBadLightWeather) {
        return;
    }
    const bool rain = Current.weather >= 40;
    context.setFont({rain ? 70 : 60, 700, true, platform::FontFamily::Roman});
    context.setAlignment(platform::TextAlignment::Centre);
    context.textOut(318, 60, rain ? "Rain Stopped Play" : "Bad Light Stopped Play");
}

// Every row and the notice; returns where the current row's next ball goes.
int DrawAllRows(platform::WindowId window, bool fromBackground) {
    platform::DrawingContext context(window);
    const platform::Size client = platform::ClientSize(window);
    if (fromBackground) {
        FillGreenRect(context, {0, 0, client.width, client.height});
    }
    context.setOpaqueText(false);
    const int charWidth =
        platform::DrawingContext(platform::MainWindow()).metrics().averageCharWidth;
    const int lastRow = std::min<int>(Current.overStripRow, kOverStripRows - 1);
    int nextLeft = kFirstIconLeft;
    int row = 0;
    for (; row <= lastRow && Current.overStrip[row].head != kNone16; ++row) {
        nextLeft =
            DrawRow(context, Current.overStrip[row], RowTop(window, row), client.width, charWidth);
    }
    FillGreenRect(context, {0, RowTop(window, row) - 3, client.width, client.height});
    DrawPlayStoppedNotice(context);
    return nextLeft;
}

} // namespace

void DrawOverWindow(bool fromBackground) {
    const platform::WindowId window = EnabledOverWindow();
    if (window != platform::kNoWindow) {
        DrawAllRows(window, fromBackground);
    }
}

void DrawLatestBallIcon() {
    const platform::WindowId window = EnabledOverWindow();
    if (window == platform::kNoWindow) {
        return;
    }
    // The first ball of an over redraws the strip, which names the new over's bowler and shows
    // the rows moved up when the strip was full.
    if (Current.overStripColumn == 1) {
        Current.nextBallIconLeft = std::uint16_t(DrawAllRows(window, true));
        return;
    }
    platform::DrawingContext context(window);
    const int y = RowTop(window, Current.overStripRow % kOverStripRows);
    const OverStripRow& row = Current.overStrip[Current.overStripRow % kOverStripRows];
    const int column = Current.overStripColumn - 1;
    const int facingMark = column >= 0 && column < kOverStripMarks      ? row.batsmanMarks[column]
                           : Current.striker == Current.shownBatsmen[0] ? 1
                                                                        : 2;
    Current.nextBallIconLeft = std::uint16_t(
        DrawBall(context, Current.nextBallIconLeft, y, Current.lastOutcome, facingMark));
}
