// The league results box: a button for each pairing played, home squads by row and away squads
// by column, showing the Tests each side won; a button opens that fixture's series.
#include <algorithm>
#include <string>

#include "competition/league_box_views.h"
#include "competition/league_boxes.h"
#include "competition/league_fixtures.h"
#include "competition/league_start.h"
#include "competition/league_table.h"
#include "competition/state.h"
#include "data/state.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/league_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/league_print.h"
#include "reports/text/league_text.h"

namespace {

// Shows the league's results as a grid of buttons whose control ids carry the home and away slots,
// so a pressed button tells which fixture it stands for. When the box opens it is first sized for
// the number of squads, then its headings and cells are filled from the current league, and then
// it is centred. A command from a cell opens that fixture's series; other commands go to the
// report buttons shared with the league's other boxes. The box reads the league and changes
// nothing in it.
constexpr int kFirstColumnHead = 200;
constexpr int kFirstRowHead = 300;
constexpr int kFirstCell = 400;
constexpr int kSlots = kMaxLeagueSquads;
// Output buttons narrower than this many average characters, less a margin, take one letter.
constexpr int kShortLabelCharacters = 30;
// The widths of the output buttons, in dialog units, that hold their words or one letter; the
// box is made wide enough for Print and File to stand left of OK and Mail and HTML right of it.
constexpr int kFileWidth = 22;
constexpr int kPrintWidth = 26;
constexpr int kMailWidth = 22;
constexpr int kHtmlWidth = 30;
constexpr int kLetterWidth = 10;
// At 152 units Print and File end at 6 + 26 + 2 + 22 = 56, OK runs from 60 to 92, and Mail starts
// at 152 - 6 - 30 - 22 = 94, so nothing overlaps.
constexpr int kWordsBoxWidth = 152;

// Home 3 against away 7 is 437. The factor of ten leaves room for away slots 0 to 9 only, and
// ResultsBoxCommand takes the id apart with the same factor.
int CellId(int home, int away) {
    return kFirstCell + 10 * home + away;
}

bool IsFixtureInProgress(int home, int away) {
    const LeagueFixture* fixture = FixtureInProgress();
    // The round and pairing keep their values after the league ends, so the running test comes
    // first.
    return IsLeagueRunning() && fixture != nullptr && IsRealFixture(*fixture) &&
           fixture->homeSlot == home && fixture->awaySlot == away;
}

void ShowControl(platform::WindowId box, int id, bool shown) {
    platform::ShowControl(box, id, shown);
    platform::EnableControl(box, id, shown);
}

void FillCells(platform::WindowId box) {
    const int squads = LeagueSquadCount();
    for (int i = 0; i < kSlots; ++i) {
        const bool used = i < squads;
        platform::SetControlText(box, kFirstColumnHead + i, used ? LeagueResultsShortName(i) : "");
        platform::SetControlText(box, kFirstRowHead + i, used ? LeagueResultsShortName(i) : "");
        ShowControl(box, kFirstColumnHead + i, used);
        ShowControl(box, kFirstRowHead + i, used);
        for (int j = 0; j < kSlots; ++j) {
            // The counts are read as signed, so a stored 0xFFFF is -1 and counts as no Tests
            // played.
            const LeagueResultCell& cell = CurrentLeague.results[i][j];
            // The fixture being played gets its button even before a Test of it is counted. The
            // diagonal, a squad against itself, stays hidden.
            const bool shown = used && j < squads && i != j &&
                               (std::int16_t(cell.tests) > 0 || IsFixtureInProgress(i, j));
            ShowControl(box, CellId(i, j), shown);
            if (shown) {
                platform::SetControlText(box, CellId(i, j),
                                         Format("%d - %d", int(std::int16_t(cell.homeWins)),
                                                int(std::int16_t(cell.awayWins))));
            }
        }
    }
}

// The box fits its squads; when it is narrow the output buttons show one letter.
void LayOutResultsBox(platform::WindowId box) {
    const int squads = LeagueSquadCount();
    int width = squads * 25 + 46;
    const int height = squads * 15 + 52;
    // Measured on the width the squads ask for, before any widening: four squads ask for 4 * 25 +
    // 46 = 146 units. Only a box that keeps the words is widened to hold them.
    const bool narrow = platform::DialogUnitsToPixelsX(width) - 10 <=
                        kShortLabelCharacters * platform::kDialogCharWidth;
    if (!narrow) {
        width = std::max(width, kWordsBoxWidth);
    }
    SizeBoxFace(box, platform::DialogUnitsToPixelsX(width), platform::DialogUnitsToPixelsY(height));
    const int printWidth = narrow ? kLetterWidth : kPrintWidth;
    const int fileWidth = narrow ? kLetterWidth : kFileWidth;
    const int mailWidth = narrow ? kLetterWidth : kMailWidth;
    const int htmlWidth = narrow ? kLetterWidth : kHtmlWidth;
    platform::SetControlText(box, kReportPrintButton, narrow ? "P" : "Print");
    platform::SetControlText(box, kReportFileButton, narrow ? "F" : "File");
    platform::SetControlText(box, kReportMailButton, narrow ? "M" : "Mail");
    platform::SetControlText(box, kReportHtmlButton, narrow ? "H" : "HTML");
    PlaceControlInDialogUnits(box, kReportOkButton, (width - 32) / 2, height - 22, 32, 16);
    PlaceControlInDialogUnits(box, kReportPrintButton, 6, height - 21, printWidth, 14);
    PlaceControlInDialogUnits(box, kReportFileButton, 8 + printWidth, height - 21, fileWidth, 14);
    // Mail and HTML are placed back from the right edge and touch each other, while Print and File
    // have a gap of 2 between them.
    PlaceControlInDialogUnits(box, kReportMailButton, width - 6 - htmlWidth - mailWidth,
                              height - 21, mailWidth, 14);
    PlaceControlInDialogUnits(box, kReportHtmlButton, width - 6 - htmlWidth, height - 21, htmlWidth,
                              14);
}

void InitResultsBox(platform::WindowId box) {
    // Set for as long as the box is open; RunLeagueResultsBox clears it once the dialog has
    // returned.
    LeagueDialogWindow = box;
    LayOutResultsBox(box);
    FillCells(box);
    // Centring depends on the final size, so it follows the layout.
    CentreDialog(box);
    platform::FocusControl(box, kReportOkButton);
}

void ResultsBoxCommand(platform::WindowId box, int id) {
    // Every id from 400 to 499 ends here, even one for an unused slot or the diagonal, so that
    // none reaches the report buttons.
    if (id >= kFirstCell && id < kFirstCell + 10 * kSlots) {
        const int home = (id - kFirstCell) / 10;
        const int away = (id - kFirstCell) % 10;
        if (home < LeagueSquadCount() && away < LeagueSquadCount() && home != away) {
            ViewLeagueFixtureSeries(home, away);
        }
        return;
    }
    RunLeagueReportButton(box, id,
                          {"LResults.txt", "LResults.htm", WriteLeagueResultsText,
                           WriteLeagueResultsHtml, [] { PrintLeagueResults(); },
                           [] { MailLeagueResults(); }});
}

void LeagueResultsBoxProc(platform::WindowId box, const platform::Message& message) {
    if (message.number == platform::kInitDialogMessage) {
        InitResultsBox(box);
    } else if (!platform::EndShowingBox(box, message, kReportOkButton) &&
               message.number == platform::kCommandMessage) {
        // The low 16 bits of a command's wParam are the control's id; the high bits carry the
        // notification code.
        ResultsBoxCommand(box, int(message.wParam & 0xFFFF));
    }
}

} // namespace

void RunLeagueResultsBox() {
    platform::RunDialog("LeagueResultsBox", LeagueResultsBoxProc);
    LeagueDialogWindow = platform::kNoWindow;
}
