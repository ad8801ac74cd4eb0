// The templates of the boxes that set up a new series and a one-off Test.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Each side: its squad's name, the button that picks the squad and who captains it.
const platform::ControlTemplate kNewSeriesControls[] = {
    {ControlKind::GroupBox, -1, "Home Squad", 6, 4, 110, 62},
    {ControlKind::StaticText, 100, "", 12, 16, 98, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 103, "Get Squad", 30, 28, 62, 14, TextAlignment::Centre},
    {ControlKind::RadioButton, 101, "CPU", 14, 48, 40, 10},
    {ControlKind::RadioButton, 102, "Human", 60, 48, 48, 10},
    {ControlKind::GroupBox, -1, "Away Squad", 124, 4, 110, 62},
    {ControlKind::StaticText, 104, "", 130, 16, 98, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 107, "Get Squad", 148, 28, 62, 14, TextAlignment::Centre},
    {ControlKind::RadioButton, 105, "CPU", 132, 48, 40, 10},
    {ControlKind::RadioButton, 106, "Human", 178, 48, 48, 10},
    {ControlKind::StaticText, -1, "Number of Tests", 12, 76, 70, 10},
    {ControlKind::NumberEdit, 108, "", 84, 74, 24, 12},
    {ControlKind::CheckBox, 109, "Pick Computer Teams manually", 12, 92, 144, 10},
    {ControlKind::CheckBox, 110, "Do not allow rain or bad light", 12, 106, 144, 10},
    {ControlKind::GroupBox, -1, "Output", 156, 68, 80, 50},
    {ControlKind::CheckBox, 900, "Ball by Ball", 162, 82, 72, 10},
    {ControlKind::CheckBox, 901, "Commentary", 162, 98, 72, 10},
    {ControlKind::PushButton, 150, "OK", 66, 126, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 130, 126, 44, 16, TextAlignment::Centre},
};

// The sides as in a series, then the ground and the number the Test carries.
const platform::ControlTemplate kOneOffTestControls[] = {
    {ControlKind::GroupBox, -1, "Home Squad", 6, 4, 110, 62},
    {ControlKind::StaticText, 100, "", 12, 16, 98, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 103, "Home Team", 30, 28, 62, 14, TextAlignment::Centre},
    {ControlKind::RadioButton, 101, "CPU", 14, 48, 40, 10},
    {ControlKind::RadioButton, 102, "Human", 60, 48, 48, 10},
    {ControlKind::GroupBox, -1, "Away Squad", 124, 4, 110, 62},
    {ControlKind::StaticText, 104, "", 130, 16, 98, 10, TextAlignment::Centre},
    {ControlKind::PushButton, 107, "Away Team", 148, 28, 62, 14, TextAlignment::Centre},
    {ControlKind::RadioButton, 105, "CPU", 132, 48, 40, 10},
    {ControlKind::RadioButton, 106, "Human", 178, 48, 48, 10},
    {ControlKind::GroupBox, -1, "Ground", 6, 68, 228, 30},
    {ControlKind::PushButton, 121, "Ground", 12, 79, 44, 14, TextAlignment::Centre},
    {ControlKind::StaticText, 120, "", 62, 81, 166, 10},
    {ControlKind::GroupBox, -1, "Test", 6, 100, 228, 28},
    {ControlKind::RadioButton, 130, "1st", 14, 113, 30, 10},
    {ControlKind::RadioButton, 131, "2nd", 50, 113, 30, 10},
    {ControlKind::RadioButton, 132, "3rd", 86, 113, 30, 10},
    {ControlKind::RadioButton, 133, "4th", 122, 113, 30, 10},
    {ControlKind::RadioButton, 134, "5th", 158, 113, 30, 10},
    {ControlKind::RadioButton, 135, "6th", 194, 113, 30, 10},
    {ControlKind::CheckBox, 109, "Pick Computer Teams manually", 12, 140, 144, 10},
    {ControlKind::CheckBox, 110, "Do not allow rain or bad light", 12, 154, 144, 10},
    {ControlKind::GroupBox, -1, "Output", 156, 130, 80, 40},
    {ControlKind::CheckBox, 900, "Ball by Ball", 162, 142, 72, 10},
    {ControlKind::CheckBox, 901, "Commentary", 162, 156, 72, 10},
    {ControlKind::PushButton, 150, "OK", 66, 176, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 130, 176, 44, 16, TextAlignment::Centre},
};

} // namespace

// The away side repeats the home side with each id raised by 4 and each x by 118: the home "Human"
// button is 102 at x 60, the away one 106 at x 178. The pairs 101 with 102 and 105 with 106 are
// separate choices, one for each side. The two manual and weather check boxes end at 12 + 144 =
// 156, exactly where the Output frame begins, so they cannot be widened without running into it.
// OK and Cancel stand evenly about the middle of the box at 120.
const platform::DialogTemplate kNewSeriesBox = {"NewSeriesBox", "New Series", 240, 148,
                                                kNewSeriesControls};
// Controls that also appear in the new series box keep their ids here, even where the words
// differ: button 103 reads "Get Squad" there and "Home Team" here, so it has to be recognised by
// its id. The number of Tests, 108, has no counterpart; the ground takes 120 and 121. The Test's
// number is the chosen id less 129, so 133 is the 4th, and its x is 14 + 36 * 3 = 122. The added
// frames push OK and Cancel down by 50, and the box is higher by the same 50.
const platform::DialogTemplate kOneOffTestBox = {"OneOffTestBox", "Play One Off Test", 240, 198,
                                                 kOneOffTestControls};

} // namespace resources
