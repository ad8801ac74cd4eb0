// What the league's boxes share: the opening of a fixture's series in the series summary, the
// report buttons of the table and results boxes and the resizing of a box in dialog units.
#pragma once

#include "platform/types.h"

// The buttons under the league's table and results boxes.
inline constexpr int kLeagueBoxOkButton = 150;
inline constexpr int kLeagueBoxPrintButton = 152;
inline constexpr int kLeagueBoxFileButton = 153;
inline constexpr int kLeagueBoxMailButton = 154;
inline constexpr int kLeagueBoxHtmlButton = 155;

// The report a league box's Print, File, Mail and HTML buttons give, and its default file names.
struct LeagueBoxReport {
    bool (*print)();
    const char* textName;
    void (*writeText)();
    void (*mail)();
    const char* htmlName;
    void (*writeHtml)();
};

// Carries out the report button with that id, if it is one: the HTML button writes the league's
// whole site instead while the extended league pages are chosen. OK takes the focus back after
// the others.
void RunLeagueReportButton(platform::WindowId box, int id, const LeagueBoxReport& report);

// Opens the series of the fixture with that home and away slot in the series summary through
// the Results command. While the league is being played the fixture in progress is first kept
// in its place in the grid, as it stands, so that it can be shown too.
void ViewLeagueFixtureSeries(int homeSlot, int awaySlot);

// Gives the box a face of that size in pixels, keeping its top left corner.
void SizeBoxFace(platform::WindowId box, int width, int height);

// Moves a control of the box to that place and size in dialog units.
void PlaceControlInDialogUnits(platform::WindowId box, int id, int x, int y, int width, int height);
