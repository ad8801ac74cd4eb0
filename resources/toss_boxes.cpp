// The templates of the toss: the call, the winner's choice and the toss set by hand.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// The squad names go into the radio buttons of the toss winner.
const platform::ControlTemplate kTossSettingsControls[] = {
    {ControlKind::GroupBox, -1, "Toss won by", 6, 4, 142, 64},
    {ControlKind::StaticIcon, -1, "Heads", 14, 16, 22, 20},
    {ControlKind::RadioButton, 100, "", 40, 21, 100, 10},
    {ControlKind::StaticIcon, -1, "Tails", 14, 40, 22, 20},
    {ControlKind::RadioButton, 101, "", 40, 45, 100, 10},
    {ControlKind::GroupBox, -1, "who will", 154, 4, 82, 64},
    {ControlKind::StaticIcon, -1, "Batting", 162, 16, 22, 20},
    {ControlKind::RadioButton, 200, "Bat", 188, 21, 40, 10},
    {ControlKind::StaticIcon, -1, "Bowling", 162, 40, 22, 20},
    {ControlKind::RadioButton, 201, "Bowl", 188, 45, 40, 10},
    {ControlKind::PushButton, 150, "OK", 72, 76, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 126, 76, 44, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kChooseTossControls[] = {
    {ControlKind::GroupBox, -1, "Choose", 6, 4, 144, 44},
    {ControlKind::StaticIcon, -1, "Heads", 16, 18, 22, 20},
    {ControlKind::PushButton, 200, "Heads", 40, 20, 36, 16, TextAlignment::Centre},
    {ControlKind::StaticIcon, -1, "Tails", 84, 18, 22, 20},
    {ControlKind::PushButton, 201, "Tails", 108, 20, 36, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kWonTossControls[] = {
    {ControlKind::GroupBox, -1, "Choose", 6, 4, 144, 44},
    {ControlKind::StaticIcon, -1, "Batting", 16, 18, 22, 20},
    {ControlKind::PushButton, 200, "Bat", 40, 20, 36, 16, TextAlignment::Centre},
    {ControlKind::StaticIcon, -1, "Bowling", 84, 18, 22, 20},
    {ControlKind::PushButton, 201, "Bowl", 108, 20, 36, 16, TextAlignment::Centre},
};

} // namespace

const platform::DialogTemplate kTossSettingsBox = {"TossSettingsBox", "Toss", 242, 100,
                                                   kTossSettingsControls};
// The captions of these two become the name of the squad that chooses.
const platform::DialogTemplate kChooseTossBox = {"ChooseTossBox", "Toss", 156, 54,
                                                 kChooseTossControls};
const platform::DialogTemplate kWonTossBox = {"WonTossBox", "Toss", 156, 54, kWonTossControls};

} // namespace resources
