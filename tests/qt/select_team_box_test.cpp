// The box for picking a side's XI as Qt shows it with a starter squad: its caption and buttons,
// every row beside its check box, the rows clear of the buttons, and the computer's XI ticked and
// numbered. With ZOVURID_DIALOG_IMAGES set to a folder, the box's picture is saved there.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRect>

#include "data/database_file.h"
#include "data/state.h"
#include "data/test_record.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/select_team_box.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

constexpr int kSlotBoxes = 20;

class QtSelectTeamBox : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        ASSERT_EQ(LoadDatabase(ZOVURID_STARTER_DATABASE), 1);
        SetDefaultOptions(Options);
        InitSeriesStructure(CurrentSeries);
        CurrentSeries.sideControl[0] = kHumanCaptain;
        CurrentSeries.sideControl[1] = kComputerCaptain;
        CurrentSeries.squad[0] = 0;
        CurrentSeries.squad[1] = 1;
        CurrentSeries.testCount = 3;
        CurrentSeries.testGround[0] = 0;
        CurrentTest = &CurrentSeries.tests[0];
        InitTestStructure(*CurrentTest);
        CurrentTest->ground = 0;
        Current.testIndex = 0;
        // One player out for two more Tests.
        PlayerTable[SquadTable[0].players[4]].injuryTests = 2;
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

struct SeenBox {
    QString caption;
    QStringList buttons;
    int shownBoxes = 0;
    int checkedBoxes = 0;
    bool okEnabledAtFirst = true;
    bool okEnabledAfterPick = false;
    QRect painted;         // every painted pixel of the face
    int buttonsTop = 0;    // the top of the highest push button
    int misplacedRow = -1; // a shown check box whose row's text is not level with it
};

TEST_F(QtSelectTeamBox, TheSquadStandsInRowsBesideItsBoxesAndTheComputersXIIsTicked) {
    SeenBox seen;
    WhenModal([this, &seen](QWidget* dialog) {
        const WindowId box = OpenBox("SelectTeamBox");
        seen.caption = dialog->windowTitle();
        seen.okEnabledAtFirst = ControlOf<QPushButton>(dialog, 150)->isEnabled();
        ControlOf<QPushButton>(dialog, 120)->click();
        ProcessEventsUntil([box] { return platform::IsControlEnabled(box, 150); });
        seen.okEnabledAfterPick = ControlOf<QPushButton>(dialog, 150)->isEnabled();
        seen.buttonsTop = dialog->height();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            seen.buttonsTop = std::min(seen.buttonsTop, button->geometry().top());
        }
        const QImage face = backend->faceOf(box);
        seen.painted = PaintedArea(face, face.rect());
        for (int slot = 0; slot < kSlotBoxes; ++slot) {
            const QCheckBox* check = ControlOf<QCheckBox>(dialog, 100 + slot);
            if (!check->isVisible()) {
                continue;
            }
            ++seen.shownBoxes;
            seen.checkedBoxes += check->isChecked() ? 1 : 0;
            // The row's text, right of the box, lies within the box's height.
            const QRect geometry = check->geometry();
            const QRect row = PaintedArea(
                face, QRect(geometry.right() + 1, geometry.top(), face.width(), geometry.height()));
            if (row.isEmpty() || std::abs(row.center().y() - geometry.center().y()) > 2) {
                seen.misplacedRow = slot;
            }
        }
        ExpectNothingCut(dialog);
        SaveImage(dialog, "SelectTeamBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunSelectTeamBox(0);
    EXPECT_EQ(seen.caption, "Select team for Varnholt");
    EXPECT_EQ(seen.buttons,
              (QStringList{"Computer Side", "Last Test Side", "Series Batting Averages",
                           "Series Bowling Averages", "Career Batting Averages",
                           "Career Bowling Averages", "OK"}));
    EXPECT_FALSE(seen.okEnabledAtFirst);
    EXPECT_TRUE(seen.okEnabledAfterPick);
    // Eighteen players, one of them injured.
    EXPECT_EQ(seen.shownBoxes, 17);
    EXPECT_EQ(seen.checkedBoxes, 11);
    EXPECT_EQ(seen.misplacedRow, -1);
    ASSERT_FALSE(seen.painted.isEmpty());
    EXPECT_LT(seen.painted.bottom(), seen.buttonsTop);
    for (int place = 0; place < 11; ++place) {
        EXPECT_LT(std::uint16_t(CurrentTest->xi[place][0]), SquadTable[0].playerCount);
    }
}

} // namespace
