// The next batsman and next bowler boxes as Qt shows them: the longest names the squads hold, each
// row's words level with its radio button, the declaration and the new ball offered, nothing cut.
// With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/windows.h"
#include "shell/new_batsman_box.h"
#include "shell/new_bowler_box.h"
#include "shell/state.h"
#include "tests/engine/match_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

class QtNewPlayerBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpMatch();
        // Display names of the greatest length the squads hold: a surname shared in the squad,
        // with the initials.
        for (int side = 0; side < 2; ++side) {
            SetTextField(SquadTable[side].displayNames[0], "Featherstonehaughwick W M R T");
            SetTextField(SquadTable[side].displayNames[1], "Featherstonehaughwick A B C D");
        }
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

// What a box showed while it was open.
struct SeenBox {
    QString caption;
    QStringList radios;
    QStringList enabledRadios;
    QString checkBox;
    bool checkBoxShown = false;
    int misaligned = 0; // words not level with their row's radio button
};

// The labels of a row stand level with its radio button.
void LookAtRows(QWidget* dialog, const std::vector<int>& columns, SeenBox& seen) {
    for (int p = 0; p < 11; ++p) {
        auto* radio = ControlOf<QRadioButton>(dialog, 100 + p);
        seen.radios << radio->text();
        if (radio->isEnabled()) {
            seen.enabledRadios << radio->text();
        }
        for (const int column : columns) {
            const auto* label = ControlOf<QLabel>(dialog, column + p);
            if (std::abs(label->geometry().center().y() - radio->geometry().center().y()) > 2) {
                ++seen.misaligned;
            }
        }
    }
    auto* check = ControlOf<QCheckBox>(dialog, 140);
    seen.checkBox = check->text();
    seen.checkBoxShown = check->isVisible();
}

TEST_F(QtNewPlayerBoxes, TheBatsmanBoxShowsEveryNameAndTheDeclarationWhole) {
    CurrentInnings->runs = 412;
    CurrentInnings->balls = 600;
    CurrentInnings->batsmen[0].howOut = kCaught;
    CurrentInnings->batsmen[1].howOut = kNotOut;
    const int classes[11] = {1, 1, 2, 2, 2, 4, 4, 8, 8, 16, 16};
    for (int p = 0; p < 11; ++p) {
        SquadPlayer(kBattingSide, p).battingClass = std::uint8_t(classes[p]);
    }
    SeenBox seen;
    WhenModal([&seen](QWidget* dialog) {
        seen.caption = dialog->windowTitle();
        LookAtRows(dialog, {200}, seen);
        ExpectNothingCut(dialog);
        SaveImage(dialog, "NewBatsmanBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunNewBatsmanBox(), 2);
    EXPECT_EQ(seen.caption, "Select Batsman");
    EXPECT_EQ(seen.radios.size(), 11);
    EXPECT_EQ(seen.radios[0], "Featherstonehaughwick W M R T");
    EXPECT_EQ(seen.enabledRadios.size(), 9);
    EXPECT_TRUE(seen.checkBoxShown);
    EXPECT_EQ(seen.checkBox, "Declare: Ahead by 412 runs");
    EXPECT_EQ(seen.misaligned, 0);
}

TEST_F(QtNewPlayerBoxes, TheBowlerBoxShowsEveryColumnAndTheNewBallWhole) {
    CurrentInnings->keeper = 10;
    Current.bowler = 1;
    Current.otherBowler = 0;
    Current.ballOvers = 80;
    WaitingForClick = 1;
    const int types[11] = {64, 32, 16, 8, 4, 2, 1, 0, 32, 16, 8};
    for (int p = 0; p < 11; ++p) {
        Fielder(p).bowlingType = std::int8_t(types[p]);
        Current.fielders[p].fatigue = std::uint16_t(p * 6);
    }
    BowlerInnings& figures = CurrentInnings->bowlers[1];
    figures.balls = 6 * 38 + 4;
    figures.maidens = 12;
    figures.runs = 104;
    figures.wickets = 10;
    CurrentInnings->bowlers[0].balls = 6 * 40;
    CurrentInnings->bowlers[0].runs = 121;
    SeenBox seen;
    WhenModal([&seen](QWidget* dialog) {
        seen.caption = dialog->windowTitle();
        LookAtRows(dialog, {200, 300, 400, 500, 600, 700}, seen);
        ExpectNothingCut(dialog);
        SaveImage(dialog, "NewBowlerBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunNewBowlerBox(), 1);
    EXPECT_EQ(seen.caption, "Select Bowler");
    EXPECT_EQ(seen.radios[1], "Featherstonehaughwick A B C D");
    // The bowler of the last over and the keeper are not offered.
    EXPECT_EQ(seen.enabledRadios.size(), 9);
    EXPECT_TRUE(seen.checkBoxShown);
    EXPECT_EQ(seen.checkBox, "Take new ball");
    EXPECT_EQ(seen.misaligned, 0);
}

} // namespace
