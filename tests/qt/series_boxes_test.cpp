// The New Series box and the series summary as Qt shows them: their captions and texts, every
// control inside the box with its text in its place. With ZOVURID_DIALOG_IMAGES set to a folder,
// each box's picture is saved there.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "competition/series_setup_boxes.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/windows.h"
#include "shell/series_summary_box.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/qt/qt_fixture.h"
#include "tests/reports/scorecard_fixture.h"

namespace {

// The tests call this once their tables are filled and before they run a box, so a 1024 by 768
// main window is already on screen when the box opens.
void ShowMainWindow() {
    const platform::WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
    platform::ShowWindow(main, true);
}

// A missing label and a hidden one both come back as an empty string, so one comparison with the
// expected words checks that the label exists, is visible and has the right text. The null test
// has to stay in front, since the visibility test uses the pointer.
QString LabelText(QWidget* dialog, int id) {
    const QLabel* label = ControlOf<QLabel>(dialog, id);
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

class QtSeriesBoxes : public QtBackendTest {};

TEST_F(QtSeriesBoxes, TheNewSeriesBoxShowsTheProposedSquadsAndTheNumberOfTests) {
    BuildSetupTables();
    ShowMainWindow();
    bool seen = false;
    // The checks run inside this handler while the box is open, so it is registered before the box
    // is run. It notes in seen that it was called; without that, a box that never opened would
    // skip its checks unnoticed.
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "New Series");
        EXPECT_EQ(LabelText(dialog, 100), "Northland");
        EXPECT_EQ(LabelText(dialog, 104), "Eastmark");
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, 108)->text(), "6");
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 101)->isChecked());
        EXPECT_FALSE(ControlOf<QRadioButton>(dialog, 102)->isChecked());
        EXPECT_EQ(ControlOf<QPushButton>(dialog, 103)->text(), "Get Squad");
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "NewSeriesBox.png");
        // The picture is taken before this click, because the click ends the box. Button 151 makes
        // the run return 0, while button 150 of the summary box below makes it return 1.
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    EXPECT_EQ(RunNewSeriesBox(), 0);
    EXPECT_TRUE(seen);
}

TEST_F(QtSeriesBoxes, TheSummaryOfASeriesInProgressShowsItsTestsAndHowItStands) {
    SetUpScorecardSeries();
    // Gives the series' own squad copies the same names as the squad table. The size is that of
    // the destination field, so the whole field is copied, and the source field must be at least
    // as long.
    for (int side = 0; side < 2; ++side) {
        std::memcpy(CurrentSeries.squadCopy[side].name, SquadTable[side].name,
                    sizeof CurrentSeries.squadCopy[side].name);
    }
    ShowMainWindow();
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        // The ampersand, quotes and angle brackets of the names must arrive unchanged in the title
        // and in the labels.
        EXPECT_EQ(dialog->windowTitle(), "Marsh & Fen vs Tarn \"Select\" <XI> - Series Summary");
        EXPECT_EQ(LabelText(dialog, 100), "1st Test - Holm <Vale> & Oval");
        // Labels 200 to 202 are the states of the three Tests in order: one finished, one under
        // way and one still to come. Only the first counts in the standing of 1 - 0.
        EXPECT_EQ(LabelText(dialog, 200), "Marsh & Fen won by 10 wickets.");
        EXPECT_EQ(LabelText(dialog, 201), "In progress.");
        EXPECT_EQ(LabelText(dialog, 202), "Not yet played.");
        EXPECT_EQ(LabelText(dialog, 800), "Marsh & Fen are currently winning 1 - 0.");
        // The last digit of a button's number is the Test's place in the series. The finished Test
        // has both 300 and 500, the one in progress has 301 but not 501, and the unplayed one has
        // no 302.
        EXPECT_TRUE(ControlOf<QPushButton>(dialog, 300)->isVisible());
        EXPECT_TRUE(ControlOf<QPushButton>(dialog, 500)->isVisible());
        EXPECT_TRUE(ControlOf<QPushButton>(dialog, 301)->isVisible());
        EXPECT_FALSE(ControlOf<QPushButton>(dialog, 501)->isVisible());
        EXPECT_FALSE(ControlOf<QPushButton>(dialog, 302)->isVisible());
        EXPECT_FALSE(ControlOf<QPushButton>(dialog, 900)->isVisible());
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "SeriesSummaryBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunSeriesSummaryBox(), 1);
    EXPECT_TRUE(seen);
}

TEST_F(QtSeriesBoxes, TheSummaryOfAFinishedSeriesShowsEveryTestsButtonsUncut) {
    SetUpScorecardSeries();
    for (int side = 0; side < 2; ++side) {
        std::memcpy(CurrentSeries.squadCopy[side].name, SquadTable[side].name,
                    sizeof CurrentSeries.squadCopy[side].name);
    }
    // Makes all three Tests copies of the first, finished one. The long texts for the third Test
    // are set after this, or the copy would overwrite them.
    CurrentSeries.tests[1] = CurrentSeries.tests[2] = CurrentSeries.tests[0];
    // The longest title and status a Test can have, which take two lines each.
    SetTextField(CurrentSeries.groundCopy[2].name, "Westmorland Wanderer");
    SetTextField(CurrentSeries.tests[2].status,
                 "Westmorland Wanderer won by an innings and 245 runs.");
    ShowMainWindow();
    // Each number in shown is the button of the first Test, and adding 0, 1 or 2 gives that of
    // each Test, so 310 stands for 310, 311 and 312. The two cases differ in 310 against 300 and
    // in 900 against 910.
    const struct {
        std::uint16_t copies;
        std::vector<int> shown;
        const char* image;
    } cases[] = {{0, {310, 900, 400, 500, 700}, "FinishedSeriesSummaryBox.png"},
                 {1, {300, 910, 400, 500, 700}, "ArchivedSeriesSummaryBox.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        Current.useSeriesCopies = c.copies;
        // Registered anew in each round, because each round runs the box once more.
        WhenModal([&c](QWidget* dialog) {
            for (int n = 0; n < 3; ++n) {
                for (const int button : c.shown) {
                    EXPECT_TRUE(ControlOf<QPushButton>(dialog, button + n)->isVisible())
                        << button + n;
                }
            }
            ExpectNothingCut(dialog, 6);
            // The third Test's two-line texts make the box taller, yet it has to stay within 640
            // by 450.
            EXPECT_LE(dialog->width(), 640);
            EXPECT_LE(dialog->height(), 450);
            SaveImage(dialog, c.image);
            ControlOf<QPushButton>(dialog, 150)->click();
        });
        EXPECT_EQ(RunSeriesSummaryBox(), 1);
    }
}

} // namespace
