// The headless back end: keeps the queue, menu and windows, records what the game shows and
// draws, and answers dialogs and message boxes from a script.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// One step a script takes in an open dialog.
struct DialogAction {
    enum class Kind { Click, SetText, Scroll, Select, DoubleClick, Close, Inspect };
    Kind kind = Kind::Click;
    int id = 0;       // the control clicked, typed into, scrolled or chosen from
    std::string text; // SetText
    ScrollRequest request = kScrollLineLeft;
    int position = 0; // a released thumb's position, or the entry chosen
    std::function<void(WindowId dialog)> inspect;

    static DialogAction click(int id) { return {Kind::Click, id, {}, kScrollLineLeft, 0, {}}; }
    static DialogAction type(int id, std::string text) {
        return {Kind::SetText, id, std::move(text), kScrollLineLeft, 0, {}};
    }
    static DialogAction scroll(int id, ScrollRequest request, int position = 0) {
        return {Kind::Scroll, id, {}, request, position, {}};
    }
    // Chooses an entry of a list or combo box as a click on it does (-1 none); in a list of
    // several choices the click chooses or unchooses the entry.
    static DialogAction select(int id, int entry) {
        return {Kind::Select, id, {}, kScrollLineLeft, entry, {}};
    }
    // A double click on the chosen entry of a list.
    static DialogAction doubleClick(int id) {
        return {Kind::DoubleClick, id, {}, kScrollLineLeft, 0, {}};
    }
    static DialogAction close() { return {Kind::Close, 0, {}, kScrollLineLeft, 0, {}}; }
    static DialogAction look(std::function<void(WindowId)> inspect) {
        return {Kind::Inspect, 0, {}, kScrollLineLeft, 0, std::move(inspect)};
    }
};

// One document a print job began, page by page, as it was printed.
struct PrintedDocument {
    std::string name;
    std::vector<std::vector<PrintedText>> pages;
    bool ended = false; // the whole document was handed to the printer
};

// A print call that is to fail, with the spooler's code; a page call fails at that page (from 1).
struct PrintFailure {
    enum class Call { StartDocument, StartPage, EndPage, EndDocument };
    Call call = Call::StartDocument;
    int page = 1;
    int code = kPrintErrorGeneral;
};

// What to do in the next dialog, which must be of the named template.
struct DialogScript {
    std::string templateName;
    std::vector<DialogAction> actions;
};

class HeadlessBackend : public Backend {
  public:
    MessageResult showMessageBox(const MessageBoxRequest& request) override;
    void windowCreated(const WindowRecord& window) override;
    void windowChanged(const WindowRecord& window) override;
    void windowDestroyed(WindowId window) override;
    void focusControl(WindowId control) override;
    void draw(WindowId window, const DrawCall& call) override;
    TextMetrics measureFont(const Font& font) override;
    int measureText(const Font& font, std::string_view text) override;
    void runModalDialog(WindowId dialog) override;
    void dialogEnded(WindowId dialog) override;
    int runMessageLoop() override;
    void quitMessageLoop(int code) override;
    void menuChanged() override;
    void setCursorShape(CursorShape shape) override;
    bool openAddress(const std::string& address) override;
    void showHelpPage(std::string_view page) override;
    FileDialogResult chooseFile(const FileDialogRequest& request) override;
    Size screenSize() override;
    bool openPrinter(Size& page) override;
    int startPrintDocument(std::string_view name) override;
    int startPrintPage() override;
    void printText(const PrintedText& text) override;
    int endPrintPage() override;
    int endPrintDocument() override;
    void closePrinter() override;
    void passWaitingEvents() override;
    void updateNow(WindowId window) override;

    // Handles deliverable messages until none is left (or the loop was ended); the number
    // handled.
    int runUntilIdle();

    // Every box shown, in order.
    std::vector<MessageBoxRequest> shownBoxes;
    // Answers for the coming boxes, first first; an unscripted box takes its first button.
    std::deque<MessageResult> boxAnswers;
    // Called as each box shows, before it is answered (the boxes are modal).
    std::function<void(const MessageBoxRequest&)> onMessageBox;

    // Scripts for the coming dialogs, first first.
    std::deque<DialogScript> dialogScripts;
    // The template of every dialog opened, in order.
    std::vector<std::string> shownDialogs;
    // What went against the script: a dialog without a script or of another template, or one
    // its script left open (then closed as from its title bar).
    std::vector<std::string> scriptFaults;

    // Every drawing call, with the window it went to.
    std::vector<std::pair<WindowId, DrawCall>> drawCalls;
    std::vector<std::string> openedAddresses;
    // The help page of every request, in order.
    std::vector<std::string> shownHelpPages;
    std::vector<CursorShape> cursorShapes;
    // The windows put on the screen at once, in order.
    std::vector<WindowId> updatedNow;
    bool openAddressSucceeds = true;
    // Every file dialog shown, and the answers for the coming ones; an unscripted one is
    // cancelled.
    std::vector<FileDialogRequest> shownFileDialogs;
    std::deque<FileDialogResult> fileAnswers;
    WindowId focusedControl = kNoWindow;
    Size screen{1024, 768};

    // The default printer: whether there is one, and its printable page in device pixels.
    bool printerAvailable = true;
    Size printerPage{4800, 6600};
    // Every document a print job began, in order.
    std::vector<PrintedDocument> printedDocuments;
    std::optional<PrintFailure> printFailure;
    // Called each time a print job passes waiting events on, before the messages that may be
    // delivered are (where a test acts as the user would while a job runs).
    std::function<void()> whilePrinting;

    // Called when the loop has nothing to deliver; the loop ends unless it posted something.
    std::function<void()> onIdle;

    bool quitRequested = false;
    int quitCode = 0;
    int menuChanges = 0;

    // Forgets what was shown, recorded and scripted, and the window layer's state.
    void reset();
};

} // namespace platform
