// What the league's boxes share.
#include "competition/league_box_views.h"

#include "competition/league_fixtures.h"
#include "competition/league_start.h"
#include "competition/state.h"
#include "data/state.h"
#include "platform/dialog_template.h"
#include "platform/windows.h"
#include "reports/html/league_sites.h"

namespace {

constexpr int kResultsCommand = 1205;

// The series of the fixture in progress goes to its cell of the grid. While a replay runs the
// live series is the one set aside, not the one replayed.
void KeepFixtureInProgress() {
    const LeagueFixture* fixture = FixtureInProgress();
    // Nothing is kept unless a league is running, has its grid and is at a fixture between two
    // real squads; the grid then stays as it was.
    if (!IsLeagueRunning() || LeagueSeriesGrid == nullptr || fixture == nullptr ||
        !IsRealFixture(*fixture)) {
        return;
    }
    const int cell = LeagueGridIndex(fixture->homeSlot, fixture->awaySlot);
    // The whole series is copied, so the cell shows the state at this moment and does not follow
    // later play.
    LeagueSeriesGrid[cell] = ReplayState != 0 ? SavedSeries : CurrentSeries;
}

} // namespace

void ViewLeagueFixtureSeries(int homeSlot, int awaySlot) {
    // This comes before the command, since the cell asked for may be that of the fixture in
    // progress and would otherwise hold an older state.
    KeepFixtureInProgress();
    const int cell = LeagueGridIndex(homeSlot, awaySlot);
    // The cell travels one higher than its index: cell 0 is sent as 1, so a fixture's request is
    // told apart from a plain 0.
    platform::SendWindowMessage(platform::MainWindow(),
                                {platform::kCommandMessage, kResultsCommand, cell + 1});
}

void RunLeagueReportButton(platform::WindowId box, int id, const ReportButtons& report) {
    // Both the HTML button and the option bit are needed. Otherwise the id goes on to the ordinary
    // report handling, the HTML button included.
    if (id == kReportHtmlButton && (Options.outputBits & kExtendedLeagueHtml) != 0) {
        WriteRunningLeagueSite();
        return;
    }
    RunReportButton(box, id, report);
}

void SizeBoxFace(platform::WindowId box, int width, int height) {
    platform::Rect rect = platform::WindowRectangle(box);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    platform::MoveWindow(box, rect);
}

// Place and size are converted separately and then added, so rounding gives controls of equal size
// the same pixels wherever they stand.
void PlaceControlInDialogUnits(platform::WindowId box, int id, int x, int y, int width,
                               int height) {
    const int left = platform::DialogUnitsToPixelsX(x);
    const int top = platform::DialogUnitsToPixelsY(y);
    platform::MoveWindow(platform::ControlWindow(box, id),
                         {left, top, left + platform::DialogUnitsToPixelsX(width),
                          top + platform::DialogUnitsToPixelsY(height)});
}
