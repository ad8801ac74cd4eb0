// A drawing context hands each call to the back end with the state it was drawn in.
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/windows.h"
#include "tests/support/headless.h"

namespace {

using platform::DrawCall;

// Setters on the drawing context change its state without drawing, and each drawing call is
// recorded by the headless back end together with the window and the state of that moment. The
// test sets the state first, draws, and then reads the records back in order.
TEST(Drawing, EachCallCarriesTheContextsStateAtThatMoment) {
    const platform::WindowId window =
        platform::CreateMainWindow({"Main", {0, 0, 640, 480}, {}, "", nullptr});
    platform::DrawingContext dc(window);
    dc.setFont({19, 700, true, platform::FontFamily::Roman});
    dc.setTextColour({0, 255, 255});
    dc.setBackgroundColour({128, 128, 128});
    dc.setOpaqueText(false);
    dc.setAlignment(platform::TextAlignment::Centre);
    dc.textOut(320, 200, "v2.01");
    dc.setPen({255, 255, 0}, 2);
    dc.moveTo(10, 20);
    dc.lineTo(46, 20);
    dc.lineTo(46, 56);
    dc.fillRect({0, 0, 5, 5}, {0, 128, 0});

    const auto& calls = Headless().drawCalls;
    // Four records: one text, two lines and one rectangle; moveTo adds none. The check stops the
    // test early because the records are then read by index.
    ASSERT_EQ(calls.size(), 4u);
    const DrawCall& text = calls[0].second;
    EXPECT_EQ(calls[0].first, window);
    EXPECT_EQ(text.kind, DrawCall::Kind::Text);
    EXPECT_EQ(text.text, "v2.01");
    EXPECT_EQ(text.font, (platform::Font{19, 700, true, platform::FontFamily::Roman}));
    EXPECT_EQ(text.colour, (platform::Colour{0, 255, 255}));
    EXPECT_FALSE(text.opaque);
    EXPECT_EQ(text.alignment, platform::TextAlignment::Centre);
    EXPECT_EQ(calls[1].second.at.x, 10);
    EXPECT_EQ(calls[1].second.to.x, 46);
    // The second line starts at 46, where the first one ended, without another moveTo.
    EXPECT_EQ(calls[2].second.at.x, 46);
    EXPECT_EQ(calls[2].second.to.y, 56);
    EXPECT_EQ(calls[2].second.penWidth, 2);
    EXPECT_EQ(calls[3].second.kind, DrawCall::Kind::FillRect);
}

} // namespace
