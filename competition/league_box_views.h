// What the league's boxes share: the opening of a fixture's series in the series summary, the
// report buttons of the table and results boxes and the resizing of a box in dialog units.
#pragma once

#include "platform/types.h"
#include "reports/report_buttons.h"

// Carries out the report button with that id, if it is one, as every report box does, except
// that the HTML button writes the league's whole site while the extended league pages are chosen.
void RunLeagueReportButton(platform::WindowId box, int id, const ReportButtons& report);

// Opens the series of the fixture with that home and away slot in the series summary through
// the Results command. While the league is being played the fixture in progress is first kept
// in its place in the grid, as it stands, so that it can be shown too.
void ViewLeagueFixtureSeries(int homeSlot, int awaySlot);

// Gives the box a face of that size in pixels, keeping its top left corner.
void SizeBoxFace(platform::WindowId box, int width, int height);

// Moves a control of the box to that place and size in dialog units.
void PlaceControlInDialogUnits(platform::WindowId box, int id, int x, int y, int width, int height);
