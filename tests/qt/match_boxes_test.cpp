// The full scoreboard and the match points box as Qt shows them: their captions, their one
// button, and the painted figures inside the box and clear of the button. With
// ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <cstdlib>
#include <string>

#include "data/state.h"
#include "engine/match_points_box.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/scoreboard_box.h"
#include "tests/qt/qt_fixture.h"
#include "tests/reports/scorecard_fixture.h"

namespace {

using platform::WindowId;

class QtMatchBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpScorecardSeries();
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

// What a box showed while it was open.
struct SeenBox {
    QString caption;
    QString button;
    int controls = 0;
    QRect painted; // every pixel of the face that is not the dialog's colour
    bool paintedUnderButton = false;
    QRect okButton;
    QSize size;
};

// Looks at the box once it shows, saves its picture and presses OK.
void LookAtBox(const char* templateName, const platform::QtBackend& backend, SeenBox& seen) {
    WhenModal([templateName, &backend, &seen](QWidget* dialog) {
        auto* ok = ControlOf<QPushButton>(dialog, 150);
        seen.caption = dialog->windowTitle();
        seen.button = ok->text();
        seen.controls = int(dialog->findChildren<QPushButton*>().size());
        seen.okButton = ok->geometry();
        seen.size = dialog->size();
        const QImage face = backend.faceOf(OpenBox(templateName));
        seen.painted = PaintedArea(face, face.rect());
        seen.paintedUnderButton = !PaintedArea(face, seen.okButton).isEmpty();
        if (const char* folder = std::getenv("ZOVURID_DIALOG_IMAGES")) {
            dialog->grab().save(
                QDir(QString::fromUtf8(folder)).filePath(QString::fromUtf8(templateName) + ".png"));
        }
        ok->click();
    });
}

TEST_F(QtMatchBoxes, TheScoreboardShowsTheInningsClearOfItsButton) {
    Current.inningsIndex = 2;
    CurrentInnings = &CurrentTest->innings[2];
    SeenBox seen;
    LookAtBox("ScoreboardBox", *backend, seen);
    RunScoreboardBox();
    EXPECT_EQ(seen.caption, "Tarn \"Select\" <XI> 2nd Innings Following On End Innings");
    EXPECT_EQ(seen.button, "OK");
    EXPECT_EQ(seen.controls, 1);
    ASSERT_FALSE(seen.painted.isEmpty());
    // The earlier innings' scores stand on the rows beside the button, never under it.
    EXPECT_GT(seen.painted.bottom(), seen.okButton.top());
    EXPECT_LT(seen.painted.bottom(), seen.size.height());
    EXPECT_FALSE(seen.paintedUnderButton);
}

TEST_F(QtMatchBoxes, TheMatchPointsStandAboveTheButton) {
    SeenBox seen;
    LookAtBox("TestRatingBox", *backend, seen);
    RunTestRatingBox();
    EXPECT_EQ(seen.caption, "Test Performance Points");
    EXPECT_EQ(seen.button, "OK");
    EXPECT_EQ(seen.controls, 1);
    ASSERT_FALSE(seen.painted.isEmpty());
    EXPECT_LT(seen.painted.bottom(), seen.okButton.top());
}

} // namespace
