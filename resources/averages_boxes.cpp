// The templates of the batting, bowling and points averages boxes; the procedures paint the lists
// above the buttons and set the captions.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

const platform::ControlTemplate kBattingControls[] = {
    {ControlKind::PushButton, 150, "OK", 74, 290, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 152, "Print", 126, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 178, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 230, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 282, 290, 44, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kBowlingControls[] = {
    {ControlKind::PushButton, 150, "OK", 80, 290, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 152, "Print", 132, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 184, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", 236, 290, 44, 16, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", 288, 290, 44, 16, TextAlignment::Centre},
};

const platform::ControlTemplate kRatingControls[] = {
    {ControlKind::PushButton, 150, "OK", 110, 290, 44, 16, TextAlignment::Centre, true},
};

} // namespace

// Each list has room for the 30 players of a full squad.
const platform::DialogTemplate kBattingAveragesBox = {"BattingAveragesBox", "", 400, 312,
                                                      kBattingControls};
const platform::DialogTemplate kBowlingAveragesBox = {"BowlingAveragesBox", "", 412, 312,
                                                      kBowlingControls};
const platform::DialogTemplate kRatingAveragesBox = {"RatingAveragesBox", "", 264, 312,
                                                     kRatingControls};

} // namespace resources
