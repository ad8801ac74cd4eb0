// The batting and bowling aggression boxes as Qt shows them, with names of the greatest length:
// their captions, bars and labels, each pairing's caption on the face in the room above its bar
// and inside the box, the protection buttons' names whole, and a bar that moves.
// With ZOVURID_DIALOG_IMAGES set to a folder, the boxes' pictures are saved there.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/pairing_aggression_boxes.h"
#include "tests/engine/match_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

// Both tests share batsmen 2 and 5 and bowlers 3 and 7, which make the four pairings of the four
// bars. LookAtBox gathers what the open box shows, moves the last bar and presses OK; the tests
// then check the record and the stored aggression.
class QtPairingAggressionBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpMatch();
        // Display names of the greatest length a surname and initials make.
        SetTextField(SquadTable[0].displayNames[2], "Wolverstone-Fanshaw D L T M");
        SetTextField(SquadTable[0].displayNames[5], "Montgomerie-Hartley A B C D");
        SetTextField(SquadTable[1].displayNames[3], "Ravenscroft-Whitbym W M R T");
        SetTextField(SquadTable[1].displayNames[7], "Featherstone-Kimber E J J K");
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        Current.shownBatsmen[0] = Current.striker = 2;
        Current.shownBatsmen[1] = Current.nonStriker = 5;
        Current.bowler = 3;
        Current.otherBowler = 7;
        // Batsman 5 is the second one shown, so the third protection button must start checked.
        Current.protectedBatsman = 5;
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

// Holds copies of what the box showed, so the checks can run after the dialog has ended. The
// captions are the painted areas found above each bar, not text.
struct SeenBox {
    QString caption;
    QStringList labels;
    QStringList protections;
    QString checked;
    int values[4] = {};
    QRect bars[4];
    QRect captions[4];
    int faceWidth = 0;
    bool paintedOnBars = false;
    int movedTo = 0;
};

// Everything is read and the picture saved before the bar moves, so the record describes the box
// as it opened. The box must already be open, since it is looked up by its template name.
void LookAtBox(const platform::QtBackend& backend, QWidget* dialog, const char* templateName,
               const char* image, SeenBox& seen) {
    const WindowId box = OpenBox(templateName);
    seen.caption = dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        seen.labels << label->text();
    }
    for (const QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
        seen.protections << radio->text();
        if (radio->isChecked()) {
            seen.checked = radio->text();
        }
    }
    const QImage face = backend.faceOf(box);
    seen.faceWidth = face.width();
    // Top of the strip searched for the next caption: the face's edge for the first bar, then the
    // row just below the previous bar. QRect's bottom is the last row inside, so a bar ending at
    // row 45 starts the next strip at 46.
    int above = 0;
    for (int bar = 0; bar < 4; ++bar) {
        QScrollBar* scrollBar = ControlOf<QScrollBar>(dialog, 100 + bar);
        seen.values[bar] = scrollBar->value();
        seen.bars[bar] = scrollBar->geometry();
        seen.captions[bar] =
            PaintedArea(face, QRect(0, above, face.width(), seen.bars[bar].top() - above));
        seen.paintedOnBars = seen.paintedOnBars || !PaintedArea(face, seen.bars[bar]).isEmpty();
        above = seen.bars[bar].bottom() + 1;
    }
    ExpectNothingCut(dialog);
    SaveImage(dialog, image);
    ControlOf<QScrollBar>(dialog, 103)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Both tests start the fourth bar at 4, so any other position means that the step has arrived.
    // A test with another starting value would end this wait at once.
    ProcessEventsUntil([box] { return platform::ScrollPosition(box, 103) != 4; });
    seen.movedTo = platform::ScrollPosition(box, 103);
    ControlOf<QPushButton>(dialog, 150)->click();
}

void ExpectCaptionsAboveTheirBars(const SeenBox& seen) {
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        // Checked first because the centre and edges of an empty area mean nothing.
        ASSERT_FALSE(seen.captions[bar].isEmpty());
        // The caption's centre may lie up to 3 pixels to either side of the bar's centre.
        EXPECT_LE(std::abs(seen.captions[bar].center().x() - seen.bars[bar].center().x()), 3);
        // Whole on the face, with room to spare at both ends.
        EXPECT_GE(seen.captions[bar].left(), 4);
        // The right edge is inclusive, so on a face 400 wide the limit is column 395. That leaves
        // columns 396 to 399 clear, matching the four columns kept free at the left.
        EXPECT_LE(seen.captions[bar].right(), seen.faceWidth - 5);
    }
    EXPECT_FALSE(seen.paintedOnBars);
}

TEST_F(QtPairingAggressionBoxes, TheBattingBoxShowsEachPairingAndTheProtectionOfEitherBatsman) {
    // The table is indexed by batsman, then bowler. Batsman 5 against bowler 7 is the last
    // pairing, so bar 3 opens at 4 while bar 0 shows 5.
    Current.setBattingAggression[5][7] = 4;
    SeenBox seen;
    WhenModal([this, &seen](QWidget* dialog) {
        LookAtBox(*backend, dialog, "BattingFactorBox", "BattingFactorBox.png", seen);
    });
    EXPECT_EQ(RunBattingFactorBox(1), 1);
    EXPECT_EQ(seen.caption, "Batting Aggression");
    EXPECT_EQ(seen.labels.count("Defensive"), 4);
    EXPECT_EQ(seen.labels.count("Attacking"), 4);
    EXPECT_EQ(seen.protections, (QStringList{"Protect neither batsman",
                                             "Protect Wolverstone-Fanshaw D L T M from strike",
                                             "Protect Montgomerie-Hartley A B C D from strike"}));
    EXPECT_EQ(seen.checked, "Protect Montgomerie-Hartley A B C D from strike");
    EXPECT_EQ(seen.values[0], 5);
    EXPECT_EQ(seen.values[3], 4);
    ExpectCaptionsAboveTheirBars(seen);
    EXPECT_EQ(seen.movedTo, 5);
    // One step up from 4 must reach the same pairing in the match state once OK is pressed.
    const int set = Current.setBattingAggression[5][7];
    EXPECT_EQ(set, 5);
}

TEST_F(QtPairingAggressionBoxes, TheBowlingBoxShowsEachPairing) {
    // Here the bowler comes first in the index, the reverse of the batting table, yet the pairing
    // is again the one on the fourth bar.
    Current.setBowlingAggression[7][5] = 4;
    SeenBox seen;
    WhenModal([this, &seen](QWidget* dialog) {
        LookAtBox(*backend, dialog, "BowlingFactorBox", "BowlingFactorBox.png", seen);
    });
    EXPECT_EQ(RunBowlingFactorBox(1), 1);
    EXPECT_EQ(seen.caption, "Bowling Aggression");
    EXPECT_EQ(seen.labels.count("Defensive"), 4);
    EXPECT_EQ(seen.labels.count("Attacking"), 4);
    // Protection belongs to the batting box alone, so no radio button may appear here.
    EXPECT_TRUE(seen.protections.isEmpty());
    EXPECT_EQ(seen.values[0], 5);
    EXPECT_EQ(seen.values[3], 4);
    ExpectCaptionsAboveTheirBars(seen);
    EXPECT_EQ(seen.movedTo, 5);
    const int set = Current.setBowlingAggression[7][5];
    EXPECT_EQ(set, 5);
}

} // namespace
