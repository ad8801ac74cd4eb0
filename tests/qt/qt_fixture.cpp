// Tests on the Qt back end under Qt's offscreen platform.
#include "tests/qt/qt_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "platform/drawing.h"
#include "platform/windows.h"
#include "tests/support/headless.h"

namespace {

// Provides the Qt application and back end the tests run on, with helpers to act on modal windows
// and to check that a box's contents fit. A global environment makes one QApplication before the
// tests and ends it after them, while QtBackendTest installs a new Qt back end per test and hands
// over to the headless one afterwards. A modal box blocks its caller, so WhenModal sets a timer
// beforehand that fires inside the box's own event loop; LookAtBox builds on it to inspect,
// picture and close a box.
int argc = 1;
char name[] = "qt_tests";
// QApplication keeps hold of argc and argv, so they live at namespace scope and outlast it.
char* argv[] = {name, nullptr};

// One application for the whole test program, ended before the process exits.
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { application.reset(); }
    std::unique_ptr<QApplication> application;
};

// Registered during static initialisation, before the tests run; GoogleTest takes ownership of the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace

void QtBackendTest::SetUp() {
    backend = std::make_unique<platform::QtBackend>();
    platform::InstallBackend(*backend);
}

void QtBackendTest::TearDown() {
    // The platform's state goes first, while the back end it was made with still exists.
    platform::ResetPlatformState();
    backend.reset();
    platform::InstallBackend(Headless());
}

void WhenModal(std::function<void(QWidget* modal)> action) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && modal->isVisible()) {
            // Stopped before the action runs, because the action may run the event loop itself and
            // the timer would then call it again. deleteLater is needed since this code runs
            // inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start(10);
}

bool ProcessEventsUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns at once without
    // handling events.
    while (!condition()) {
        if (clock.elapsed() > 1000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void SaveImage(QWidget* dialog, const char* name) {
    if (const char* folder = std::getenv("ZOVURID_DIALOG_IMAGES")) {
        dialog->grab().save(QDir(QString::fromUtf8(folder)).filePath(name));
    }
}

void ExpectNothingCut(QWidget* dialog, int buttonPadding) {
    const QList<QPushButton*> pushButtons = dialog->findChildren<QPushButton*>();
    for (qsizetype i = 0; i < pushButtons.size(); ++i) {
        // Starting at i + 1 compares each pair once: three buttons give 0-1, 0-2 and 1-2.
        for (qsizetype j = i + 1; j < pushButtons.size(); ++j) {
            if (pushButtons[i]->isVisible() && pushButtons[j]->isVisible()) {
                EXPECT_FALSE(pushButtons[i]->geometry().intersects(pushButtons[j]->geometry()))
                    << pushButtons[i]->text().toStdString() << " and "
                    << pushButtons[j]->text().toStdString() << " overlap";
            }
        }
    }
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Controls are found by object names such as control-150; widgets without a name are not
        // measured.
        if (!control->isVisible() || control->objectName().isEmpty()) {
            continue;
        }
        EXPECT_TRUE(dialog->rect().contains(control->geometry()))
            << control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->text().toStdString();
            // A word wider than its label cannot wrap and loses its ends.
            for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts)) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width())
                    << word.toStdString() << " in " << label->text().toStdString();
            }
        } else if (auto* push = qobject_cast<QPushButton*>(control)) {
            // With a padding of 6, a text 70 pixels wide needs a button of at least 76.
            EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()) + buttonPadding,
                      push->width())
                << push->text().toStdString();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Push buttons were handled above, as they are abstract buttons too. For the others,
            // such as check boxes, the size hint also counts the indicator beside the text.
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width())
                << group->title().toStdString();
        }
    }
}

void LookAtBox(const char* image, int closeButton, const std::function<void()>& run,
               const std::function<void(QWidget*)>& check) {
    SCOPED_TRACE(image);
    // Stays false if run opens no visible modal box, which would otherwise let the checks be
    // skipped unnoticed.
    bool seen = false;
    WhenModal([&](QWidget* dialog) {
        seen = true;
        ExpectNothingCut(dialog, 6);
        EXPECT_LE(dialog->width(), 640);
        EXPECT_LE(dialog->height(), 450);
        if (check) {
            check(dialog);
        }
        // Taken after check, so the picture shows what check changed, and before closing, while
        // the box is still on screen.
        SaveImage(dialog, image);
        if (closeButton != 0) {
            ControlOf<QPushButton>(dialog, closeButton)->click();
        } else {
            dialog->close();
        }
    });
    run();
    EXPECT_TRUE(seen);
}

platform::WindowId OpenBox(const char* templateName) {
    for (const platform::WindowId window : platform::ChildWindows(platform::MainWindow())) {
        const platform::WindowRecord* record = platform::FindWindow(window);
        if (record->kind == platform::WindowKind::Dialog && record->templateName == templateName) {
            return window;
        }
    }
    return platform::kNoWindow;
}

QRect PaintedArea(const QImage& face, const QRect& part) {
    const QRgb background = qRgb(platform::kButtonFaceColour.red, platform::kButtonFaceColour.green,
                                 platform::kButtonFaceColour.blue);
    QRect area;
    // Clipping keeps pixel() inside the image. A part wholly outside gives an empty rectangle, so
    // the loops do not run and the result is null.
    const QRect within = part.intersected(face.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (face.pixel(x, y) != background) {
                // Uniting with a null rectangle gives the other one, so the first painted pixel
                // starts the area. Pixels at (3, 4) and (10, 6) give one 8 wide and 3 high.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}
