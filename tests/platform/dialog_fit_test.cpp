// Every dialog of the program fits the smallest screen the Display Options offer, 640 by 480
// pixels with room for the window's borders and title bar, and every control lies inside its
// dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "resources/dialog_templates.h"

namespace {

// The smallest screen less the window's borders, and less its title bar.
constexpr int kScreenWidth = 630;
constexpr int kScreenHeight = 450;

void ExpectFits(const platform::DialogTemplate& dialog) {
    SCOPED_TRACE(std::string(dialog.name));
    const int width = platform::DialogUnitsToPixelsX(dialog.width);
    const int height = platform::DialogUnitsToPixelsY(dialog.height);
    EXPECT_LE(width, kScreenWidth);
    EXPECT_LE(height, kScreenHeight);
    for (const platform::ControlTemplate& control : dialog.controls) {
        EXPECT_GE(control.x, 0) << control.id << " " << control.text;
        EXPECT_GE(control.y, 0) << control.id << " " << control.text;
        EXPECT_LE(control.x + control.width, dialog.width) << control.id << " " << control.text;
        EXPECT_LE(control.y + control.height, dialog.height) << control.id << " " << control.text;
    }
}

TEST(DialogTemplates, EveryDialogFitsTheSmallestScreenWithItsControlsInside) {
    for (const platform::DialogTemplate* dialog : resources::DialogTemplates()) {
        ExpectFits(*dialog);
    }
    for (const platform::DialogTemplate& dialog : resources::kRecordListBoxes) {
        ExpectFits(dialog);
    }
}

} // namespace
