// The match dialogs before the first ball as Qt shows them: the toss boxes, the starting
// conditions, the playing conditions and the box that announces a Test. With
// ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "engine/conditions_box.h"
#include "engine/new_test_box.h"
#include "engine/test_settings_box.h"
#include "engine/toss_boxes.h"
#include "platform/qt/qt_painting.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

// Each test sets the match state, hands WhenModal a callback, and only then runs the box, because
// the run function returns once the callback has pressed a button. The callback copies what it
// sees into locals, and these are checked after the box has ended.
class QtMatchDialogs : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpMatch();
        // Squad names of the greatest length the records hold.
        SetTextField(SquadTable[0].name, "Northland Invitation");
        // Both names are 20 characters long, so ExpectNothingCut measures the boxes with
        // full-width text. They are written after SetUpMatch so that they are the names in place
        // when a box opens.
        SetTextField(SquadTable[1].name, "Southland Select XIs");
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

// Compares the pictures as images, pixel by pixel, since QPixmap offers no comparison of contents.
// A missing label counts as not showing the icon.
bool ShowsIcon(QWidget* dialog, int id, const char* icon) {
    const QLabel* label = ControlOf<QLabel>(dialog, id);
    return label != nullptr && label->pixmap().toImage() == platform::IconPixmap(icon).toImage();
}

// Clicks the button, then runs events until its checked state equals the one given. The result of
// the wait is dropped, so a button that never settles does not fail here but in the expectations
// that follow. The control must exist, as it is not tested for null.
void ClickAndSettle(QWidget* dialog, int id, bool checked) {
    auto* button = ControlOf<QAbstractButton>(dialog, id);
    button->click();
    ProcessEventsUntil([button, checked] { return button->isChecked() == checked; });
}

TEST_F(QtMatchDialogs, TheConditionsBoxShowsEachConditionsIconAndDescription) {
    // Each value is chosen to fall in a known class: wear 100 gives Ball_5, pitch 0 Pitch_1,
    // bounce 250 Bounce_3, outfield 450 Outfield_5 and weather 37 Weather_8.
    Current.ballWear = 100;
    Current.pitch = 0;
    Current.bounce = 250;
    Current.outfield = 450;
    Current.weather = 37;
    QString caption;
    std::vector<QString> texts;
    bool icons = false;
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // Icons have the even ids 200 to 208 and their descriptions the odd ids 201 to 209, so a
        // step of two collects the five texts in the order expected below.
        for (int id = 201; id <= 209; id += 2) {
            texts.push_back(ControlOf<QLabel>(dialog, id)->text());
        }
        icons = ShowsIcon(dialog, 200, "Ball_5") && ShowsIcon(dialog, 202, "Pitch_1") &&
                ShowsIcon(dialog, 204, "Bounce_3") && ShowsIcon(dialog, 206, "Outfield_5") &&
                ShowsIcon(dialog, 208, "Weather_8");
        ExpectNothingCut(dialog);
        SaveImage(dialog, "ConditionsBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunConditionsBox();
    EXPECT_EQ(caption, "Playing Conditions");
    EXPECT_TRUE(icons);
    EXPECT_EQ(texts, (std::vector<QString>{
                         "The ball is old and soft.  Typical of a ball 60+ overs old.",
                         "A perfect batting pitch with no visible cracks.",
                         "Nice consistent bounce off a good length.",
                         "Very slow outfield.  Boundaries will be hard to score.",
                         "Bad light - Play is not possible.",
                     }));
}

TEST_F(QtMatchDialogs, TheStartingConditionsBoxMovesAValueToTheClassClicked) {
    // These values start in different classes, so a mix-up between groups would show: pitch 80
    // checks button 100, bounce 120 button 201, outfield 250 button 302 and weather 37 button 407.
    Current.pitch = 80;
    Current.bounce = 120;
    Current.outfield = 250;
    Current.weather = 37;
    QString caption;
    std::vector<QString> groups;
    bool startsAsDrawn = false;
    int icons = 0;
    bool oneOfTheGroupChecked = false;
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // The titles arrive in the order of the dialog's children, and the expected list depends
        // on that order.
        for (const QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
            groups.push_back(group->title());
        }
        // The hundreds of an id tell the group and the rest the class counted from zero, so 407 is
        // the eighth weather class.
        startsAsDrawn = ControlOf<QRadioButton>(dialog, 100)->isChecked() &&
                        ControlOf<QRadioButton>(dialog, 201)->isChecked() &&
                        ControlOf<QRadioButton>(dialog, 302)->isChecked() &&
                        ControlOf<QRadioButton>(dialog, 407)->isChecked();
        // Labels without a picture add nothing, so the sum counts icons only.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            icons += label->pixmap().isNull() ? 0 : 1;
        }
        ExpectNothingCut(dialog);
        SaveImage(dialog, "TestSettingsBox.png");
        ClickAndSettle(dialog, 103, true);
        // The click on 103 must clear 100 in the same group yet leave 201 checked, which shows
        // that the groups are exclusive separately.
        oneOfTheGroupChecked = !ControlOf<QRadioButton>(dialog, 100)->isChecked() &&
                               ControlOf<QRadioButton>(dialog, 201)->isChecked();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunTestSettingsBox();
    EXPECT_EQ(caption, "Starting Test Conditions");
    EXPECT_EQ(groups, (std::vector<QString>{"Pitch", "Bounce", "Outfield", "Weather"}));
    EXPECT_TRUE(startsAsDrawn);
    EXPECT_EQ(icons, 24);
    EXPECT_TRUE(oneOfTheGroupChecked);
    // Moving from the first pitch class to the fourth takes 80 to 530. The three values whose
    // groups were not clicked must come back exactly as they were, not rounded to their class.
    EXPECT_EQ(Current.pitch, 530);
    EXPECT_EQ(Current.bounce, 120);
    EXPECT_EQ(Current.outfield, 250);
    EXPECT_EQ(Current.weather, 37);
}

TEST_F(QtMatchDialogs, TheTossSetByHandNamesTheSquadsAndSetsTheToss) {
    std::vector<QString> texts;
    WhenModal([&](QWidget* dialog) {
        texts = {dialog->windowTitle()};
        // Reading through QAbstractButton lets one loop cover the toss choices and the OK and
        // Cancel buttons alike.
        for (const int id : {100, 101, 200, 201, 150, 151}) {
            texts.push_back(ControlOf<QAbstractButton>(dialog, id)->text());
        }
        ExpectNothingCut(dialog);
        SaveImage(dialog, "TossSettingsBox.png");
        // Squad 1 wins the toss and chooses to bowl, so squad 0 must bat first. Both choices are
        // settled before OK is pressed.
        ClickAndSettle(dialog, 101, true);
        ClickAndSettle(dialog, 201, true);
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunTossSettingsBox();
    EXPECT_EQ(texts, (std::vector<QString>{"Toss", "Northland Invitation", "Southland Select XIs",
                                           "Bat", "Bowl", "OK", "Cancel"}));
    EXPECT_EQ(CurrentTest->tossWinner, 1);
    EXPECT_EQ(Current.sideBattingFirst, 0);
    EXPECT_EQ(Current.sideFieldingFirst, 1);
}

TEST_F(QtMatchDialogs, TheCallAndTheChoiceEndOnlyByTheirButtons) {
    struct Box {
        int (*run)();
        const char* image;
        QString caption;
        std::vector<QString> buttons;
        // The id of the button to press also gives the expected result: the box returns the id
        // less 200, so 201 yields 1 and 200 yields 0.
        int click;
    };
    // With squad 0 as the winner, the box for the won toss carries that squad's name, while the
    // box for the call carries the name of squad 1.
    CurrentTest->tossWinner = 0;
    const Box boxes[] = {
        {RunChooseTossBox, "ChooseTossBox.png", "Southland Select XIs", {"Heads", "Tails"}, 201},
        {RunWonTossBox, "WonTossBox.png", "Northland Invitation", {"Bat", "Bowl"}, 200},
    };
    for (const Box& box : boxes) {
        QString caption;
        std::vector<QString> buttons;
        bool openAfterClose = false;
        WhenModal([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            buttons = {ControlOf<QPushButton>(dialog, 200)->text(),
                       ControlOf<QPushButton>(dialog, 201)->text()};
            ExpectNothingCut(dialog);
            SaveImage(dialog, box.image);
            dialog->close();
            // The condition is never true, so events run for the whole wait. This gives the close
            // request time to take effect before the dialog's visibility is read.
            ProcessEventsUntil([] { return false; });
            openAfterClose = dialog->isVisible();
            ControlOf<QPushButton>(dialog, box.click)->click();
        });
        EXPECT_EQ(box.run(), box.click - 200);
        EXPECT_EQ(caption, box.caption);
        EXPECT_EQ(buttons, box.buttons);
        EXPECT_TRUE(openAfterClose);
    }
}

TEST_F(QtMatchDialogs, TheNewTestBoxAnnouncesTheTestAndItsSides) {
    SetTextField(GroundTable[0].name, "Harbour Oval");
    SetTextField(CurrentSeries.controllerName[0], "Computer");
    SetTextField(CurrentSeries.controllerName[1], "Jo Marsh");
    // The index counts from zero, so 2 is announced as the 3rd Test.
    Current.testIndex = 2;
    QString caption;
    std::vector<QString> texts;
    bool readyHidden = false;
    WhenModal([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        // The ids alternate between controller and squad: 100 and 101 belong to side 0, 102 and
        // 103 to side 1.
        for (const int id : {100, 101, 102, 103}) {
            texts.push_back(ControlOf<QLabel>(dialog, id)->text());
        }
        // The check box exists in the dialog but must be both hidden and disabled here.
        readyHidden = !ControlOf<QCheckBox>(dialog, 203)->isVisible() &&
                      !ControlOf<QCheckBox>(dialog, 203)->isEnabled();
        ExpectNothingCut(dialog);
        SaveImage(dialog, "NewTestBox.png");
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    RunNewTestBox();
    EXPECT_EQ(caption, "3rd Test - Harbour Oval");
    EXPECT_EQ(texts, (std::vector<QString>{"Computer", "Northland Invitation", "Jo Marsh",
                                           "Southland Select XIs"}));
    EXPECT_TRUE(readyHidden);
}

} // namespace
