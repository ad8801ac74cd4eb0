// The templates of the batting and bowling aggression boxes: one bar for each pairing of a
// batsman and a bowler at the crease, their captions painted by the boxes' procedure.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Wide enough for two names of the greatest length in a bar's caption; each label is as high as
// its text, centred on its bar.
constexpr int kWidth = 336;

const platform::ControlTemplate kBattingControls[] = {
    {ControlKind::HorizontalScrollBar, 100, "", 50, 24, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 23, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 23, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 101, "", 50, 56, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 55, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 55, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 102, "", 50, 88, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 87, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 87, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 103, "", 50, 120, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 119, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 119, 40, 10, TextAlignment::Right},
    {ControlKind::RadioButton, 104, "Protect neither batsman", 16, 136, kWidth - 32, 10},
    {ControlKind::RadioButton, 105, "", 16, 148, kWidth - 32, 10},
    {ControlKind::RadioButton, 106, "", 16, 160, kWidth - 32, 10},
    {ControlKind::PushButton, 150, "OK", (kWidth - 32) / 2, 176, 32, 16, TextAlignment::Centre,
     true},
};

const platform::ControlTemplate kBowlingControls[] = {
    {ControlKind::HorizontalScrollBar, 100, "", 50, 24, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 23, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 23, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 101, "", 50, 56, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 55, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 55, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 102, "", 50, 88, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 87, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 87, 40, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 103, "", 50, 120, kWidth - 100, 8},
    {ControlKind::StaticText, -1, "Defensive", 8, 119, 40, 10},
    {ControlKind::StaticText, -1, "Attacking", kWidth - 48, 119, 40, 10, TextAlignment::Right},
    {ControlKind::PushButton, 150, "OK", (kWidth - 32) / 2, 136, 32, 16, TextAlignment::Centre,
     true},
};

} // namespace

const platform::DialogTemplate kBattingFactorBox = {"BattingFactorBox", "Batting Aggression",
                                                    kWidth, 200, kBattingControls};
const platform::DialogTemplate kBowlingFactorBox = {"BowlingFactorBox", "Bowling Aggression",
                                                    kWidth, 160, kBowlingControls};

} // namespace resources
