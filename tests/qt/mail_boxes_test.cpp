// The Send Email and Configure Email dialogs as Qt shows them: their texts, edits that take no
// more than their limits, Enter making a new line in the covering text, nothing cut. With
// ZOVURID_DIALOG_IMAGES set to a folder, each dialog's picture is saved there.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "reports/mail/new_mail_box.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Hidden and empty labels are left out and the rest keep the order in which findChildren gives
// them. Comparing the whole list thus also catches a label too many or one out of order.
std::vector<QString> Labels(QWidget* dialog) {
    std::vector<QString> texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts.push_back(label->text());
        }
    }
    return texts;
}

class QtMailBoxes : public QtBackendTest {};

TEST_F(QtMailBoxes, BothDialogsShowTheirTextsAndKeepToTheirLimits) {
    const platform::WindowId main = platform::CreateMainWindow(
        {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
    platform::ShowWindow(main, true);
    // The dialogs fill their edits from these fields, so they are set before the first one opens.
    SetTextField(Mail.recipient, "fan@example.net");
    SetTextField(Mail.subject, "Quillmont - Series Summary");
    SetTextField(Mail.server, "mail.example.org");
    SetTextField(Mail.address, "scorer@example.org");
    SetTextField(Mail.name, "Sam Fielder");
    // Each flag proves that its dialog opened and its checks ran, which the test could not tell
    // otherwise.
    bool configSeen = false;
    bool sendSeen = false;
    WhenModal([&](QWidget* dialog) {
        sendSeen = true;
        EXPECT_EQ(dialog->windowTitle(), "Send Email");
        EXPECT_EQ(Labels(dialog),
                  (std::vector<QString>{"To:", "Subject:", "Additional message text"}));
        auto* to = ControlOf<QLineEdit>(dialog, 200);
        EXPECT_EQ(to->text(), "fan@example.net");
        EXPECT_EQ(to->maxLength(), 127);
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, 202)->text(), "Quillmont - Series Summary");
        auto* text = ControlOf<QPlainTextEdit>(dialog, 203);
        text->setFocus();
        text->insertPlainText("Dear fan,");
        // The key goes through the edit's own handling, to show that Enter breaks the line there
        // and does not press a button of the dialog.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(text, &enter);
        text->insertPlainText("the scores.");
        const platform::WindowId box = OpenBox("NewMailBox");
        EXPECT_EQ(platform::ControlText(box, 203), "Dear fan,\r\nthe scores.");
        // A text past the limit is not taken; one up to it is.
        text->insertPlainText(QString(1100, 'x'));
        // The text so far is 22 characters, counting \r\n as two, so 1100 more would pass the
        // limit of 1024. The insertion is refused as a whole, not cut to fit.
        EXPECT_EQ(platform::ControlText(box, 203), "Dear fan,\r\nthe scores.");
        text->setPlainText(QString(1024, 'x'));
        // setPlainText leaves the cursor at the start; from the end, the y is typed as a user
        // would add it to a full text.
        text->moveCursor(QTextCursor::End);
        text->insertPlainText("y");
        EXPECT_EQ(platform::ControlText(box, 203), std::string(1024, 'x'));
        // Puts a plausible text in place of the row of x for the saved picture.
        text->setPlainText("Dear fan,\nthe scores as they stand.");
        ExpectNothingCut(dialog, 6);
        SaveImage(dialog, "NewMailBox.png");
        // Handed over before button 204 opens the second dialog, while the first is still open
        // beneath it.
        WhenModal([&](QWidget* config) {
            configSeen = true;
            EXPECT_EQ(config->windowTitle(), "Configure Email");
            EXPECT_EQ(Labels(config), (std::vector<QString>{"Email Server (mail.example.org)",
                                                            "Email Address (you@example.org)",
                                                            "Email Name (Sam Fielder)"}));
            // The ids do not follow the labels: the server is in 201, the address in 202 and the
            // name in 200.
            EXPECT_EQ(ControlOf<QLineEdit>(config, 201)->text(), "mail.example.org");
            EXPECT_EQ(ControlOf<QLineEdit>(config, 202)->text(), "scorer@example.org");
            EXPECT_EQ(ControlOf<QLineEdit>(config, 200)->text(), "Sam Fielder");
            ExpectNothingCut(config, 6);
            SaveImage(config, "ConfigMailBox.png");
            ControlOf<QPushButton>(config, 151)->click();
        });
        ControlOf<QPushButton>(dialog, 204)->click();
        // An EXPECT and not an ASSERT, which would leave the lambda at once: the first dialog
        // would then stay open and RunNewMailBox would not return.
        EXPECT_TRUE(ProcessEventsUntil([&] { return configSeen; }));
        ControlOf<QPushButton>(dialog, 151)->click();
    });
    // Closing by button 151 gives 0.
    EXPECT_EQ(RunNewMailBox(), 0);
    EXPECT_TRUE(sendSeen);
    EXPECT_TRUE(configSeen);
}

} // namespace
