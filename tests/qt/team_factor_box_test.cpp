// The team aggression box as Qt shows it: its caption, its two bars with their labels, each
// side's caption on the face in the room above its bar, and a computer side's bar held still.
// With ZOVURID_DIALOG_IMAGES set to a folder, the box's picture is saved there.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/team_factor_box.h"
#include "tests/engine/match_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

class QtTeamFactorBox : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpMatch();
        // Squad names of the greatest length the records hold.
        SetTextField(SquadTable[0].name, "Northland Invitation");
        SetTextField(SquadTable[1].name, "Southland Select XIs");
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        Current.teamAggression[kBattingSide] = 5;
        Current.teamAggression[kFieldingSide] = 7;
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

struct SeenBox {
    QString caption;
    QStringList labels;
    int ranges[2][2] = {};
    int values[2] = {};
    QRect bars[2];
    QRect captions[2]; // what is painted above each bar
    bool paintedOnBars = true;
    int movedTo[2] = {};
};

TEST_F(QtTeamFactorBox, EachSideIsNamedAboveItsBarAndOnlyThePersonsBarMoves) {
    SeenBox seen;
    WhenModal([this, &seen](QWidget* dialog) {
        const WindowId box = OpenBox("TeamFactorBox");
        seen.caption = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            seen.labels << label->text();
        }
        QScrollBar* bars[2] = {ControlOf<QScrollBar>(dialog, 100),
                               ControlOf<QScrollBar>(dialog, 101)};
        const QImage face = backend->faceOf(box);
        int above = 0;
        for (int bar = 0; bar < 2; ++bar) {
            seen.ranges[bar][0] = bars[bar]->minimum();
            seen.ranges[bar][1] = bars[bar]->maximum();
            seen.values[bar] = bars[bar]->value();
            seen.bars[bar] = bars[bar]->geometry();
            seen.captions[bar] =
                PaintedArea(face, QRect(0, above, face.width(), seen.bars[bar].top() - above));
            above = seen.bars[bar].bottom() + 1;
        }
        seen.paintedOnBars = !PaintedArea(face, seen.bars[0]).isEmpty() ||
                             !PaintedArea(face, seen.bars[1]).isEmpty();
        SaveImage(dialog, "TeamFactorBox.png");
        ExpectNothingCut(dialog);
        for (QScrollBar* bar : bars) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        ProcessEventsUntil([box] { return platform::ScrollPosition(box, 100) == 6; });
        seen.movedTo[0] = bars[0]->value();
        seen.movedTo[1] = bars[1]->value();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunTeamFactorBox(1), 1);
    EXPECT_EQ(seen.caption, "Team Aggression");
    EXPECT_EQ(seen.labels, (QStringList{"Defensive", "Attacking", "Defensive", "Attacking"}));
    EXPECT_EQ(seen.values[0], 5);
    EXPECT_EQ(seen.values[1], 7);
    for (int bar = 0; bar < 2; ++bar) {
        EXPECT_EQ(seen.ranges[bar][0], 0);
        EXPECT_EQ(seen.ranges[bar][1], 10);
        // The caption stands in the room above its bar, centred over it.
        ASSERT_FALSE(seen.captions[bar].isEmpty()) << bar;
        EXPECT_LE(std::abs(seen.captions[bar].center().x() - seen.bars[bar].center().x()), 3);
    }
    EXPECT_FALSE(seen.paintedOnBars);
    EXPECT_EQ(seen.movedTo[0], 6);
    EXPECT_EQ(seen.movedTo[1], 7);
    EXPECT_EQ(Current.teamAggression[kBattingSide], 6);
    EXPECT_EQ(Current.teamAggression[kFieldingSide], 7);
}

} // namespace
