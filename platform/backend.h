// The back end that carries out the platform calls: Qt for the program, headless for tests.
#pragma once

#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/drawing.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/windows.h"

namespace platform {

class Backend {
  public:
    virtual ~Backend() = default;
    virtual MessageResult showMessageBox(const MessageBoxRequest& request) = 0;

    // The records of the window layer changed; the back end shows them as they now are.
    virtual void windowCreated(const WindowRecord& window) = 0;
    virtual void windowChanged(const WindowRecord& window) = 0;
    virtual void windowDestroyed(WindowId window) = 0;
    virtual void focusControl(WindowId control) = 0;

    virtual void draw(WindowId window, const DrawCall& call) = 0;
    virtual TextMetrics measureFont(const Font& font) = 0;
    virtual int measureText(const Font& font, std::string_view text) = 0;

    // Shows the dialog and handles events until EndDialog has ended it.
    virtual void runModalDialog(WindowId dialog) = 0;
    // A dialog was ended; runModalDialog returns once control reaches it.
    virtual void dialogEnded(WindowId dialog) = 0;

    // Whether the back end hears of every message posted or released: one whose own loop must be
    // woken to deliver it. One that delivers only when the program asks needs no word of them.
    virtual bool wantsPostNotices() const { return false; }
    // A message was posted or released: one more turn of the loop should deliver one. Called only
    // where wantsPostNotices().
    virtual void messagePosted() {}
    virtual int runMessageLoop() = 0;
    virtual void quitMessageLoop(int code) = 0;

    // The main menu or the accelerators changed.
    virtual void menuChanged() = 0;

    virtual void setCursorShape(CursorShape shape) = 0;
    virtual bool openAddress(const std::string& address) = 0;
    virtual void showHelpPage(std::string_view page) = 0;
    virtual FileDialogResult chooseFile(const FileDialogRequest& request) = 0;
    virtual Size screenSize() = 0;

    // The print job on the default printer (platform/printing.h). openPrinter gives the
    // printable page in device pixels; the calls that can fail answer 0, or the spooler's code of
    // their failure. Nothing need reach the printer before the document ends; closing the printer
    // drops a document that was not ended.
    virtual bool openPrinter(Size& page) = 0;
    virtual int startPrintDocument(std::string_view name) = 0;
    virtual int startPrintPage() = 0;
    virtual void printText(const PrintedText& text) = 0;
    virtual int endPrintPage() = 0;
    virtual int endPrintDocument() = 0;
    virtual void closePrinter() = 0;
    // Handles the user's input and the messages that may be delivered now, then returns.
    virtual void passWaitingEvents() = 0;
    // The window with its controls reaches the screen as it now is, before the program returns to
    // the event loop.
    virtual void updateNow(WindowId window) = 0;
};

// Makes the back end the one every platform call uses; it must outlive those calls.
void InstallBackend(Backend& backend);

// The installed back end; calling it before one is installed ends the process.
Backend& ActiveBackend();

// Forgets every window, queued message, hold and menu: the layer as at start-up.
void ResetPlatformState();

} // namespace platform
