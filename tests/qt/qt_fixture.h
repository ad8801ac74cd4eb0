// Tests on the Qt back end under Qt's offscreen platform: one application for the program, a
// fresh back end for each test, and helpers that act on the modal window of the moment.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/qt_backend.h"
#include "platform/types.h"

class QtBackendTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<platform::QtBackend> backend;
};

// Calls the action with the first modal window that opens from now on, from inside its loop.
void WhenModal(std::function<void(QWidget* modal)> action);
// Runs the event loop until the condition holds or a second has passed; whether it held.
bool ProcessEventsUntil(const std::function<bool()>& condition);
// Saves a picture of the dialog under the name in the folder ZOVURID_DIALOG_IMAGES names, when
// it names one.
void SaveImage(QWidget* dialog, const char* name);
// Every control shown lies inside the box, no two push buttons overlap, and each text fits its
// place, a push button's with the given room to spare.
void ExpectNothingCut(QWidget* dialog, int buttonPadding = 8);
// Opens a box by running run, and looks at it: nothing cut (ExpectNothingCut with buttons of 6
// pixels to spare), within the smallest screen with room for a title bar, and whatever check
// asks; saves its picture under the name given (SaveImage) and closes it with the button given,
// or from its title bar for 0. Fails unless the box opened.
void LookAtBox(const char* image, int closeButton, const std::function<void()>& run,
               const std::function<void(QWidget*)>& check = {});
// The control of a dialog's widget by its id.
template <typename Widget> Widget* ControlOf(QWidget* dialog, int id) {
    return dialog->findChild<Widget*>(QStringLiteral("control-%1").arg(id));
}
// The open dialog made from the template, or kNoWindow.
platform::WindowId OpenBox(const char* templateName);
// The smallest rectangle that holds every pixel painted in the part of a dialog's face.
QRect PaintedArea(const QImage& face, const QRect& part);
