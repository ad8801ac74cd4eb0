// The New League box, the league's boxes and the league XI box as Qt shows them: their captions
// and texts, every control inside its box with its text in its place, painted rows clear of the
// buttons. With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "competition/league_boxes.h"
#include "competition/league_setup_box.h"
#include "competition/state.h"
#include "data/database_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "shell/select_league_team_box.h"
#include "tests/competition/league_fixture.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

// Each test calls this after its data is built and before it runs a box. The main window gets a
// null procedure, since these tests look only at the boxes.
void ShowMainWindow() {
    const WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
    platform::ShowWindow(main, true);
}

// A missing label, a hidden one and an empty one all give an empty string. Expecting a text
// therefore also proves that the label is visible, while expecting "" is met by any of the three.
QString LabelText(QWidget* dialog, int id) {
    const QLabel* label = ControlOf<QLabel>(dialog, id);
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

// The lowest painted pixel lies above every push button.
void ExpectPaintingAboveButtons(QWidget* dialog, WindowId box, const platform::QtBackend& qt) {
    // The face is the box's own painted picture, and PaintedArea narrows it to the rectangle that
    // holds the painting. An empty result stops this helper only: a failed ASSERT returns from
    // here and the calling test goes on.
    const QImage face = qt.faceOf(box);
    const QRect painted = PaintedArea(face, face.rect());
    ASSERT_FALSE(painted.isEmpty());
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            // QRect's bottom is the last row inside it, so the strict comparison lets painting end
            // right against a button: a last painted row of 99 passes for a button whose top is
            // 100.
            EXPECT_LT(painted.bottom(), button->geometry().top()) << button->text().toStdString();
        }
    }
}

// The tests share one pattern: build the data, show the main window, hand WhenModal the checks,
// then run the box. The checks have to be handed over first, because the Run call comes back only
// once a button pressed inside them has closed the box.
class QtLeagueBoxes : public QtBackendTest {};

TEST_F(QtLeagueBoxes, TheNewLeagueBoxShowsItsSquadsAndEitherModesControls) {
    BuildSetupTables();
    SetDefaultOptions(Options);
    ShowMainWindow();
    // Proves that the checks ran at all. Without it, a box that never opened would leave every
    // expectation inside the lambda untried and the test would still pass.
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        const WindowId box = OpenBox("NewLeagueBox");
        EXPECT_EQ(dialog->windowTitle(), "New League");
        EXPECT_EQ(LabelText(dialog, 300), "Northland");
        EXPECT_EQ(LabelText(dialog, 303), "Southby");
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, 600)->text(), "6");
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 400)->isChecked());
        EXPECT_TRUE(ControlOf<QPushButton>(dialog, 204)->isVisible());
        EXPECT_FALSE(ControlOf<QLineEdit>(dialog, 800)->isVisible());
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "NewLeagueBox.png");
        // Ticking 700 changes the box to its play-by-mail controls: edit 800 appears, while radio
        // button 400 and label 599 go. The layout is checked once in each mode because different
        // controls are visible.
        ControlOf<QCheckBox>(dialog, 700)->click();
        // The result of the wait is not used. If 800 never appears, the expectation that follows
        // reports it.
        ProcessEventsUntil([box] { return platform::IsControlVisible(box, 800); });
        EXPECT_TRUE(ControlOf<QLineEdit>(dialog, 800)->isVisible());
        EXPECT_FALSE(ControlOf<QRadioButton>(dialog, 400)->isVisible());
        EXPECT_FALSE(ControlOf<QLabel>(dialog, 599)->isVisible());
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "NewLeagueBoxPlayByMail.png");
        // Closes the box through button 151, for which RunNewLeagueBox gives back 0.
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    EXPECT_EQ(RunNewLeagueBox(), 0);
    EXPECT_TRUE(seen);
}

TEST_F(QtLeagueBoxes, TheTableStandsAboveItsButtons) {
    for (const bool playByMail : {false, true}) {
        BuildLeagueFixture(playByMail);
        ShowMainWindow();
        bool seen = false;
        // The lambda holds seen by reference, which is sound because RunLeagueTableBox returns
        // within the same turn of the loop, while the flag still exists.
        WhenModal([this, &seen, playByMail](QWidget* dialog) {
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), "League Table");
            ExpectNothingCut(dialog, 6);
            ExpectPaintingAboveButtons(dialog, OpenBox("LeagueTableBox"), *backend);
            // Each kind of league has its own picture name, so the second turn does not overwrite
            // the picture of the first.
            SaveImage(dialog, playByMail ? "LeagueTableBoxPlayByMail.png" : "LeagueTableBox.png");
            ControlOf<QPushButton>(dialog, 150)->click();
        });
        RunLeagueTableBox();
        EXPECT_TRUE(seen);
    }
}

TEST_F(QtLeagueBoxes, TheResultsGridFitsItsSquads) {
    for (const int squads : {4, 3, 2}) {
        BuildLeagueFixture(false);
        // The fixture is built anew in each turn and only then is its squad count lowered, before
        // the box opens and lays out its grid.
        CurrentLeague.squadCount = std::int16_t(squads);
        ShowMainWindow();
        bool seen = false;
        WhenModal([&seen, squads](QWidget* dialog) {
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), "League Results");
            EXPECT_EQ(LabelText(dialog, 200), "ASH");
            EXPECT_EQ(ControlOf<QPushButton>(dialog, 401)->text(), "1 - 0");
            // The narrower grids leave less room for the buttons: with four squads they read Print
            // and File, with three or two just P and F.
            EXPECT_EQ(ControlOf<QPushButton>(dialog, 152)->text(), squads == 4 ? "Print" : "P");
            EXPECT_EQ(ControlOf<QPushButton>(dialog, 153)->text(), squads == 4 ? "File" : "F");
            ExpectNothingCut(dialog, 4);
            // Gives LeagueResultsBox4.png, LeagueResultsBox3.png and LeagueResultsBox2.png. The
            // joined string is a temporary that lasts until the call ends, so the pointer from
            // c_str stays valid for SaveImage.
            SaveImage(dialog, ("LeagueResultsBox" + std::to_string(squads) + ".png").c_str());
            ControlOf<QPushButton>(dialog, 150)->click();
        });
        RunLeagueResultsBox();
        EXPECT_TRUE(seen);
    }
}

TEST_F(QtLeagueBoxes, TheFixtureBoxesShowTheirRounds) {
    BuildLeagueFixture(false);
    ShowMainWindow();
    // A count instead of a flag, as two boxes open one after the other and both must have been
    // checked.
    int seen = 0;
    WhenModal([&seen](QWidget* dialog) {
        ++seen;
        EXPECT_EQ(dialog->windowTitle(), "Next League Fixtures");
        EXPECT_EQ(LabelText(dialog, 90), "Fixtures for Round 4");
        // The ampersand in the squad's name must arrive in the label as it stands, neither dropped
        // nor doubled as a shortcut mark would be.
        EXPECT_EQ(LabelText(dialog, 100), "Ashgrove & Co");
        EXPECT_EQ(LabelText(dialog, 200), "Cinderfell");
        // Labels 100 and 200 hold the two sides of the first fixture. Row 102 has no fixture, so
        // its label is either hidden or empty.
        EXPECT_EQ(LabelText(dialog, 102), "");
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "LeagueFixturesBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunLeagueFixturesBox();
    // Handed over only after the fixtures box has closed, so that these checks meet the summary
    // box and not the first one.
    WhenModal([&seen](QWidget* dialog) {
        ++seen;
        EXPECT_EQ(dialog->windowTitle(), "Current League Fixtures");
        EXPECT_EQ(LabelText(dialog, 90), "Current Fixtures Round 3");
        EXPECT_EQ(LabelText(dialog, 100), "Ashgrove & Co");
        // The match of the current round has no result yet: its label says so and its button 400
        // cannot be pressed.
        EXPECT_EQ(LabelText(dialog, 300), "Not yet");
        EXPECT_FALSE(ControlOf<QPushButton>(dialog, 400)->isEnabled());
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "LeagueSummaryBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunLeagueSummaryBox();
    EXPECT_EQ(seen, 2);
}

// A squad of the starter database, its orders entered for the second round of a play-by-mail
// league.
TEST_F(QtLeagueBoxes, TheLeagueXIBoxShowsEachRowWithItsBarsAndTheTeamBelow) {
    // The squads and players used below come from this file, so a failed load ends the test here.
    ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
    SetDefaultOptions(Options);
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kComputerCaptain;
    CurrentSeries.squad[0] = 0;
    CurrentSeries.squad[1] = 1;
    CurrentSeries.testCount = 1;
    CurrentSeries.testGround[0] = 0;
    // CurrentTest must point at the series' first test before InitTestStructure fills what it
    // points to. The testIndex of 0 set below names the same test.
    CurrentTest = &CurrentSeries.tests[0];
    InitTestStructure(*CurrentTest);
    CurrentTest->ground = 0;
    Current.testIndex = 0;
    InitLeagueStructure(CurrentLeague);
    CurrentLeague.kind = kPlayByMailLeague;
    // A squad lists its players as indices into PlayerTable, so this marks the fifth player of
    // squad 0 as injured for two tests.
    PlayerTable[SquadTable[0].players[4]].injuryTests = 2;
    ShowMainWindow();
    bool seen = false;
    WhenModal([this, &seen](QWidget* dialog) {
        seen = true;
        const WindowId box = OpenBox("SelectLeagueTeamBox");
        EXPECT_EQ(dialog->windowTitle(), "Select team for Varnholt");
        ControlOf<QPushButton>(dialog, 120)->click();
        // Button 150 closes the box at the end, and a click on a disabled button does nothing, so
        // it has to be enabled first. Pressing 120 brings that about.
        ProcessEventsUntil([box] { return platform::IsControlEnabled(box, 150); });
        EXPECT_TRUE(ControlOf<QScrollBar>(dialog, 220)->isEnabled());
        EXPECT_FALSE(ControlOf<QLineEdit>(dialog, 400)->text().isEmpty());
        // Taken after button 120 has done its work, so the picture shows the rows in their final
        // state.
        const QImage face = backend->faceOf(box);
        // Each shown row's text lies level with its check box, and each bar on the row.
        for (int slot = 0; slot < 20; ++slot) {
            // Row n has its check box at 100 + n and its scroll bar at 200 + n, for n from 0 to
            // 19. Rows without a player to show keep their check box hidden and are skipped.
            const QCheckBox* check = ControlOf<QCheckBox>(dialog, 100 + slot);
            if (!check->isVisible()) {
                continue;
            }
            const QRect geometry = check->geometry();
            // Looks at the strip to the right of the check box and of the same height. For a box
            // at rows 40 to 55 the centre is 47; text painted on rows 42 to 54 has its centre at
            // 48, which is within the two pixels allowed.
            const QRect row = PaintedArea(
                face, QRect(geometry.right() + 1, geometry.top(), face.width(), geometry.height()));
            EXPECT_LE(std::abs(row.center().y() - geometry.center().y()), 2) << slot;
            const QRect bar = ControlOf<QScrollBar>(dialog, 200 + slot)->geometry();
            EXPECT_LE(std::abs(bar.center().y() - geometry.center().y()), 2) << slot;
        }
        ExpectNothingCut(dialog);
        ExpectPaintingAboveButtons(dialog, box, *backend);
        SaveImage(dialog, "SelectLeagueTeamBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunSelectLeagueTeamBox(0);
    EXPECT_TRUE(seen);
    // The cast checks both ends at once: a keeper of -1 becomes 65535 and fails, just as an index
    // past the last player does.
    EXPECT_LT(std::uint16_t(CurrentTest->keeper[0]), SquadTable[0].playerCount);
}

} // namespace
