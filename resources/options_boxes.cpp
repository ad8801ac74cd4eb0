// The templates of the five Options boxes.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// The five boxes place this button and Cancel symmetrically about their own middle. In the display
// box OK spans 92 to 136 and Cancel 156 to 200, so the pair's middle is 146, half of the box's
// width of 292. When a box's width changes, both x values have to move by half the change to keep
// this.
constexpr platform::ControlTemplate OkButton(int x, int y) {
    return {ControlKind::PushButton, 150, "OK", x, y, 44, 16, TextAlignment::Centre, true};
}
// As large as OK, so that the two line up when given the same y, but with its own id and without
// the final true that OK carries.
constexpr platform::ControlTemplate CancelButton(int x, int y) {
    return {ControlKind::PushButton, 151, "Cancel", x, y, 44, 16, TextAlignment::Centre};
}

// The 14 message check boxes, ids 100 to 113, stand 12 units apart from y 20, so id 113 is at 20 +
// 12 * 13 = 176. A further row at 188 would end at 198 and run into the buttons at 196, so adding
// one means moving the buttons and raising the box's height too.
const platform::ControlTemplate kDisplayControls[] = {
    {ControlKind::StaticText, -1, "Messages to display:", 10, 6, 170, 10},
    {ControlKind::CheckBox, 100, "Starting Innings Bowlers", 14, 20, 176, 10},
    {ControlKind::CheckBox, 101, "Starting Day Bowlers", 14, 32, 176, 10},
    {ControlKind::CheckBox, 102, "Change of Bowler", 14, 44, 176, 10},
    {ControlKind::CheckBox, 103, "Batsman reaching 50, 100, etc.", 14, 56, 176, 10},
    {ControlKind::CheckBox, 104, "Partnership reaching 50, 100, etc.", 14, 68, 176, 10},
    {ControlKind::CheckBox, 105, "LBW Appeals", 14, 80, 176, 10},
    {ControlKind::CheckBox, 106, "Dropped Catches", 14, 92, 176, 10},
    {ControlKind::CheckBox, 107, "Missed Stumpings", 14, 104, 176, 10},
    {ControlKind::CheckBox, 108, "Missed Run outs", 14, 116, 176, 10},
    {ControlKind::CheckBox, 109, "Fall of Wicket", 14, 128, 176, 10},
    {ControlKind::CheckBox, 110, "Bowler getting 5+ Wickets", 14, 140, 176, 10},
    {ControlKind::CheckBox, 111, "Minutes/Overs lost due to Weather", 14, 152, 176, 10},
    {ControlKind::CheckBox, 112, "Start of Last Hour", 14, 164, 176, 10},
    {ControlKind::CheckBox, 113, "New Ball taken", 14, 176, 176, 10},
    {ControlKind::StaticText, -1, "Resolution:", 200, 6, 80, 10},
    {ControlKind::RadioButton, 200, "Screen Default", 204, 20, 80, 10},
    {ControlKind::RadioButton, 201, "640 x 480", 204, 32, 80, 10},
    {ControlKind::RadioButton, 202, "800 x 600", 204, 44, 80, 10},
    {ControlKind::RadioButton, 203, "1024 x 768", 204, 56, 80, 10},
    {ControlKind::RadioButton, 204, "1152 x 864", 204, 68, 80, 10},
    {ControlKind::RadioButton, 205, "1280 x 1024", 204, 80, 80, 10},
    OkButton(92, 196),
    CancelButton(156, 196),
};

// The captions above the bars are painted by the box, on the rows its procedure gives them.
const platform::ControlTemplate kAggressionControls[] = {
    {ControlKind::StaticText, -1, "Defensive", 6, 22, 44, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 100, "", 54, 22, 160, 10},
    {ControlKind::StaticText, -1, "Attacking", 218, 22, 44, 10},
    {ControlKind::StaticText, -1, "Defensive", 6, 61, 44, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 101, "", 54, 61, 160, 10},
    {ControlKind::StaticText, -1, "Attacking", 218, 61, 44, 10},
    {ControlKind::StaticText, -1, "Defensive", 6, 101, 44, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 102, "", 54, 101, 160, 10},
    {ControlKind::StaticText, -1, "Attacking", 218, 101, 44, 10},
    {ControlKind::StaticText, -1, "Defensive", 6, 140, 44, 10, TextAlignment::Right},
    {ControlKind::HorizontalScrollBar, 103, "", 54, 140, 160, 10},
    {ControlKind::StaticText, -1, "Attacking", 218, 140, 44, 10},
    {ControlKind::CheckBox, 175, "Automatically Display Aggression dialog boxes", 24, 160, 220, 10},
    OkButton(78, 180),
    CancelButton(146, 180),
};

// Ids are unique only within a box: 105 is the automatic start of the next Test here but LBW
// Appeals in the display box. Code that reads a control by its id must therefore know which box it
// belongs to.
const platform::ControlTemplate kGameControls[] = {
    {ControlKind::CheckBox, 100, "Full Ball by Ball Output", 12, 8, 220, 10},
    {ControlKind::CheckBox, 101, "Allow Rain and Bad Light interruptions", 12, 20, 220, 10},
    {ControlKind::CheckBox, 102, "Allow Players to get injured", 12, 32, 220, 10},
    {ControlKind::CheckBox, 103, "Pick Computer controlled Teams", 12, 44, 220, 10},
    {ControlKind::CheckBox, 104, "Pick Teams in Batting Order", 12, 56, 220, 10},
    {ControlKind::CheckBox, 105, "Automatically start next Test in a Series", 12, 68, 220, 10},
    {ControlKind::CheckBox, 106, "Automatically start next Series in a League", 12, 80, 220, 10},
    {ControlKind::CheckBox, 107, "Watch Computer vs Computer Series'", 12, 92, 220, 10},
    {ControlKind::CheckBox, 108, "Select Starting Test Conditions", 12, 104, 220, 10},
    {ControlKind::CheckBox, 109, "Select Toss", 12, 116, 220, 10},
    {ControlKind::CheckBox, 110, "View/Control Game Ball by Ball", 12, 128, 220, 10},
    {ControlKind::CheckBox, 111, "Commentary Output", 12, 140, 220, 10},
    OkButton(70, 158),
    CancelButton(130, 158),
};

// Row n of the number fields has its label at y 10 + 16 * n and its field, which is 2 units
// taller, at 8 + 16 * n; the wide's row, n = 5, gives 90 and 88. The two check boxes carry on the
// fields' ids as 206 and 207, so an id in the 200s does not tell the kind of control.
const platform::ControlTemplate kMatchControls[] = {
    {ControlKind::StaticText, -1, "Number of Days?", 10, 10, 180, 10},
    {ControlKind::NumberEdit, 200, "", 196, 8, 30, 12},
    {ControlKind::StaticText, -1, "Minimum Overs per Day?", 10, 26, 180, 10},
    {ControlKind::NumberEdit, 201, "", 196, 24, 30, 12},
    {ControlKind::StaticText, -1, "Runs requred to enforce Follow-on?", 10, 42, 180, 10},
    {ControlKind::NumberEdit, 202, "", 196, 40, 30, 12},
    {ControlKind::StaticText, -1, "Number of Overs before New Ball?", 10, 58, 180, 10},
    {ControlKind::NumberEdit, 203, "", 196, 56, 30, 12},
    {ControlKind::StaticText, -1, "Number of Runs for a No Ball?", 10, 74, 180, 10},
    {ControlKind::NumberEdit, 204, "", 196, 72, 30, 12},
    {ControlKind::StaticText, -1, "Number of Runs for a Wide?", 10, 90, 180, 10},
    {ControlKind::NumberEdit, 205, "", 196, 88, 30, 12},
    {ControlKind::CheckBox, 206, "No Balls/Wides included in Bowlers analysis?", 10, 108, 250, 10},
    {ControlKind::CheckBox, 207, "Include Runs for No Ball if Batsman scores Runs?", 10, 122, 250,
     10},
    OkButton(80, 142),
    CancelButton(146, 142),
};

// The bracketed notes are indented under the check box they explain and have id -1 like the other
// fixed labels. The longer note is two adjacent literals that the language joins into one string,
// so no comma may come between them; its height of 20, twice that of the other note, gives it room
// to wrap.
const platform::ControlTemplate kOutputControls[] = {
    {ControlKind::CheckBox, 100, "Print Long scorecards (5 pages instead of 1)", 12, 8, 260, 10},
    {ControlKind::CheckBox, 101, "Extended Series HTML Output", 12, 24, 260, 10},
    {ControlKind::StaticText, -1,
     "(Includes full scorecards and averages with internal hyperlinks)", 24, 36, 270, 10},
    {ControlKind::CheckBox, 102, "Extended League HTML Output", 12, 52, 260, 10},
    {ControlKind::StaticText, -1,
     "(Includes table, results, fixtures and separate series summary for every series played in "
     "the league)",
     24, 64, 270, 20},
    OkButton(96, 92),
    CancelButton(160, 92),
};

} // namespace

// The height is the buttons' bottom edge plus a margin of 8, as in all five boxes: here 196 + 16 +
// 8 = 220.
const platform::DialogTemplate kOptionsDisplayBox = {"OptionsDisplayBox", "Display Options", 292,
                                                     220, kDisplayControls};
// Each bar runs from 54 to 214 with a gap of 4 to the label on either side, and the labels keep 6
// units from the box's edges. The space above each bar is left for the painted captions.
const platform::DialogTemplate kOptionsAggressionBox = {
    "OptionsAggressionBox", "Aggression Options", 268, 204, kAggressionControls};
// The width leaves the check boxes, which span 12 to 232, the same margin of 12 on both sides.
const platform::DialogTemplate kOptionsGameBox = {"OptionsGameBox", "Game Options", 244, 182,
                                                  kGameControls};
// The width follows from the check boxes, the widest controls, which span 10 to 260.
const platform::DialogTemplate kOptionsMatchBox = {"OptionsMatchBox", "Match Options", 270, 166,
                                                   kMatchControls};
// The notes set the least width here, as they reach 24 + 270 = 294, further right than the check
// boxes at 272.
const platform::DialogTemplate kOptionsOutputBox = {"OptionsOutputBox", "Output Options", 300, 116,
                                                    kOutputControls};

} // namespace resources
