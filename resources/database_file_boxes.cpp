// The templates of the Import, Export and Reset Database boxes.
#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::TextAlignment;

// Describes the Import, Export and Reset Database boxes as data, each a table of controls that a
// DialogTemplate at the end joins to its name, caption and size. Import and Export both pair a
// file field and Browse button with a set of radio buttons, each explained by an indented text,
// while Reset offers independent check boxes. Control ids have meaning only within their own box:
// 201 is the file field in two of them but a check box in Reset. OK is 150 and Cancel 151 in all
// three, and explanatory texts share -1.
const platform::ControlTemplate kImportDatabaseControls[] = {
    {ControlKind::StaticText, -1, "Import file", 8, 10, 44, 9},
    {ControlKind::TextEdit, 201, "", 54, 8, 190, 12},
    {ControlKind::PushButton, 202, "Browse", 250, 6, 46, 15, TextAlignment::Centre},
    {ControlKind::RadioButton, 203, "ADD to existing database.", 8, 28, 288, 10},
    {ControlKind::StaticText, -1,
     "Every player, ground and squad of the file is added to the database as a new one.", 20, 39,
     276, 18},
    {ControlKind::RadioButton, 204, "OVERWRITE existing database.", 8, 60, 288, 10},
    {ControlKind::StaticText, -1,
     "Each record of the file takes the place of the same player, ground or squad in the "
     "database: names, skills and types change; injuries, morale, ratings and figures stay. "
     "Nothing is added.",
     20, 71, 276, 26},
    {ControlKind::RadioButton, 205, "MERGE with existing database.", 8, 100, 288, 10},
    {ControlKind::StaticText, -1,
     "A record of the file with the names of one in the database takes its place as above; "
     "the others are added.",
     20, 111, 276, 18},
    {ControlKind::RadioButton, 206, "REPLACE existing database.", 8, 132, 288, 10},
    {ControlKind::StaticText, -1,
     "The database then holds only the file's players, grounds and squads; the record lists, "
     "the current series and the league are cleared.",
     20, 143, 276, 18},
    {ControlKind::PushButton, 150, "OK", 100, 168, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 160, 168, 44, 16, TextAlignment::Centre},
};

// The ids match Import's up to 205, but 206 is the squad list here and the REPLACE radio button
// there, so code shared by the two boxes cannot treat it alike. The list belongs to the third
// choice, whose text refers to it as being below, so it has to stay under that text.
const platform::ControlTemplate kExportDatabaseControls[] = {
    {ControlKind::StaticText, -1, "Export file", 8, 10, 44, 9},
    {ControlKind::TextEdit, 201, "", 54, 8, 150, 12},
    {ControlKind::PushButton, 202, "Browse", 210, 6, 46, 15, TextAlignment::Centre},
    {ControlKind::RadioButton, 203, "Export everything", 8, 28, 248, 10},
    {ControlKind::StaticText, -1, "Every player, ground and squad of the database.", 20, 39, 236,
     9},
    {ControlKind::RadioButton, 204, "Export active data", 8, 52, 248, 10},
    {ControlKind::StaticText, -1, "Every squad with its players and grounds.", 20, 63, 236, 9},
    {ControlKind::RadioButton, 205, "Export selected data", 8, 76, 248, 10},
    {ControlKind::StaticText, -1,
     "The squads chosen in the list below, with their players and grounds; a click chooses a "
     "squad or leaves it out.",
     20, 87, 236, 18},
    {ControlKind::MultiChoiceList, 206, "", 20, 108, 236, 84},
    {ControlKind::PushButton, 150, "OK", 80, 200, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 140, 200, 44, 16, TextAlignment::Centre},
};

// The check boxes run from 200 to 207 in row order, 13 apart from 8 to 99, and 208 is a push
// button, not a ninth box. Another row would start at 112 and run into that button at 116, so the
// buttons and the box height would have to move with it.
const platform::ControlTemplate kResetDatabaseControls[] = {
    {ControlKind::CheckBox, 200, "Reset every Players Morale to Normal", 10, 8, 170, 10},
    {ControlKind::CheckBox, 201, "Clear all Player Injuries", 10, 21, 170, 10},
    {ControlKind::CheckBox, 202, "Clear all Player Averages", 10, 34, 170, 10},
    {ControlKind::CheckBox, 203, "Clear all Records", 10, 47, 170, 10},
    {ControlKind::CheckBox, 204, "Clear all Ground Details", 10, 60, 170, 10},
    {ControlKind::CheckBox, 205, "Clear all Squad Details", 10, 73, 170, 10},
    {ControlKind::CheckBox, 206, "Clear Current Series", 10, 86, 170, 10},
    {ControlKind::CheckBox, 207, "Clear Current League", 10, 99, 170, 10},
    {ControlKind::PushButton, 208, "Reset Everything", 50, 116, 90, 15, TextAlignment::Centre},
    {ControlKind::PushButton, 150, "OK", 45, 138, 44, 16, TextAlignment::Centre, true},
    {ControlKind::PushButton, 151, "Cancel", 101, 138, 44, 16, TextAlignment::Centre},
};

} // namespace

// The height follows from the last row: buttons at 168, 16 tall, with 8 below make 192. OK and
// Cancel together span 100 to 204, which centres them in the width of 304.
const platform::DialogTemplate kImportDatabaseBox = {"ImportDatabaseBox", "Import Database", 304,
                                                     192, kImportDatabaseControls};
// The button row is centred again, spanning 80 to 184 of 264, so a change of width means moving
// both buttons.
const platform::DialogTemplate kExportDatabaseBox = {"ExportDatabaseBox", "Export Database", 264,
                                                     224, kExportDatabaseControls};
// Its name is the key FindDialogTemplate compares, so renaming it here also changes what callers
// must ask for.
const platform::DialogTemplate kResetDatabaseBox = {"ResetDatabaseBox", "Reset Database", 190, 162,
                                                    kResetDatabaseControls};

} // namespace resources
