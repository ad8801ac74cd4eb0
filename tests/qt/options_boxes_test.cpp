// The five Options boxes as Qt shows them: their captions, their controls as the options set
// them, every control inside its box with its text in its place, and the Match box's warning.
// With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "data/state.h"
#include "platform/windows.h"
#include "shell/options_boxes.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Each test starts from the default options, and several expectations rest on them, such as 5 days
// in the Match box. A test changes only the options it is about before it opens the box.
class QtOptionsBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetDefaultOptions(Options);
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

// A missing button gives an empty string, so the caption comparison fails rather than the test
// crashing.
QString ButtonText(QWidget* dialog, int id) {
    const QAbstractButton* button = ControlOf<QAbstractButton>(dialog, id);
    return button != nullptr ? button->text() : QString();
}

TEST_F(QtOptionsBoxes, TheDisplayBoxShowsTheMessagesAndTheResolutionsTheScreenAllows) {
    // Sets all fourteen message bits except bit 5. Check box 100 + n stands for bit n, so 105 must
    // start clear while its neighbour 104 is checked.
    Options.messageBits = 0x3FFF & ~(1 << 5);
    Options.resolution = 2;
    // Shows that the callback ran. Without it, a box that never opened would skip the expectations
    // inside the callback unnoticed.
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Display Options");
        EXPECT_EQ(ButtonText(dialog, 100), "Starting Innings Bowlers");
        EXPECT_EQ(ButtonText(dialog, 104), "Partnership reaching 50, 100, etc.");
        EXPECT_EQ(ButtonText(dialog, 113), "New Ball taken");
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 104)->isChecked());
        EXPECT_FALSE(ControlOf<QCheckBox>(dialog, 105)->isChecked());
        EXPECT_EQ(ButtonText(dialog, 205), "1280 x 1024");
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 202)->isChecked());
        EXPECT_FALSE(ControlOf<QRadioButton>(dialog, 200)->isChecked());
        ExpectNothingCut(dialog);
        SaveImage(dialog, "OptionsDisplayBox.png");
        // Ticking 105 puts bit 5 back, so OK must store 0x3FFF with the other thirteen bits
        // unchanged.
        ControlOf<QCheckBox>(dialog, 105)->click();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunOptionsDisplayBox(), 1);
    EXPECT_TRUE(seen);
    // EXPECT_EQ takes its arguments by reference, which a bit-field or packed member does not
    // allow, so a plain int copy is compared.
    const int bits = Options.messageBits;
    EXPECT_EQ(bits, 0x3FFF);
}

TEST_F(QtOptionsBoxes, TheAggressionBoxShowsTheFourDefaultsOnItsBars) {
    // Only this option leaves its default: bar 101 must show 8 while bar 103 still shows 5.
    Options.teamBowlingAggression = 8;
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Aggression Options");
        const QScrollBar* bar = ControlOf<QScrollBar>(dialog, 101);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 10);
        EXPECT_EQ(bar->value(), 8);
        EXPECT_EQ(ControlOf<QScrollBar>(dialog, 103)->value(), 5);
        EXPECT_EQ(ButtonText(dialog, 175), "Automatically Display Aggression dialog boxes");
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 175)->isChecked());
        ExpectNothingCut(dialog);
        SaveImage(dialog, "OptionsAggressionBox.png");
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    // Button 151 makes this box return 0, whereas the Game and Match boxes return -1 for the same
    // button.
    EXPECT_EQ(RunOptionsAggressionBox(), 0);
    EXPECT_TRUE(seen);
}

TEST_F(QtOptionsBoxes, TheGameAndOutputBoxesShowTheirSwitches) {
    bool seen = false;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Game Options");
        EXPECT_EQ(ButtonText(dialog, 106), "Automatically start next Series in a League");
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 101)->isChecked());
        EXPECT_FALSE(ControlOf<QCheckBox>(dialog, 100)->isChecked());
        ExpectNothingCut(dialog);
        SaveImage(dialog, "OptionsGameBox.png");
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    EXPECT_EQ(RunOptionsGameBox(), -1);
    EXPECT_TRUE(seen);

    // Cleared so that the Game box's callback can't vouch for the Output box.
    seen = false;
    // Starts with one bit set, shown by check box 102. The click on 101 adds the series bit, and
    // the result must hold both, which shows that OK keeps what was already chosen.
    Options.outputBits = kExtendedLeagueHtml;
    WhenModal([&seen](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Output Options");
        EXPECT_EQ(ButtonText(dialog, 100), "Print Long scorecards (5 pages instead of 1)");
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 102)->isChecked());
        ExpectNothingCut(dialog);
        SaveImage(dialog, "OptionsOutputBox.png");
        ControlOf<QCheckBox>(dialog, 101)->click();
        ControlOf<QPushButton>(dialog, 150)->click();
    });
    EXPECT_EQ(RunOptionsOutputBox(), 1);
    EXPECT_TRUE(seen);
    const int bits = Options.outputBits;
    EXPECT_EQ(bits, kExtendedSeriesHtml | kExtendedLeagueHtml);
}

TEST_F(QtOptionsBoxes, TheMatchBoxWarnsOfAnInvalidValueAndStaysOpen) {
    bool seen = false;
    QString warning;
    QString title;
    WhenModal([&](QWidget* dialog) {
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), "Match Options");
        QLineEdit* days = ControlOf<QLineEdit>(dialog, 200);
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(days->text(), "5");
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, 202)->text(), "200");
        EXPECT_TRUE(ControlOf<QCheckBox>(dialog, 206)->isChecked());
        ExpectNothingCut(dialog);
        SaveImage(dialog, "OptionsMatchBox.png");
        // With the old text selected, the insertion replaces it, so the field reads 0 and not 50
        // or 05.
        days->selectAll();
        days->insert(QStringLiteral("0"));
        // The warning is itself modal, so its callback has to be in place before OK is pressed on
        // the box beneath. It reads the text and title first, because its own click dismisses the
        // message.
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            warning = box->text();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        ControlOf<QPushButton>(dialog, 150)->click();
        // Waits until the inner callback has read the warning. Only then does the next check tell
        // whether the Match box outlived it.
        EXPECT_TRUE(ProcessEventsUntil([&] { return !warning.isEmpty(); }));
        EXPECT_TRUE(dialog->isVisible());
        // The field still holds the refused 0, so the box is left through 151, and the stored
        // number of days must remain 5.
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    EXPECT_EQ(RunOptionsMatchBox(), -1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(warning, "Invalid Number of Days entered.");
    EXPECT_EQ(title, "Quillmont - Warning");
    const int days = Options.testDays;
    EXPECT_EQ(days, 5);
}

} // namespace
