// The headless back end: records what the game shows and answers from a script.
#include "platform/headless/headless_backend.h"

#include "platform/dialogs.h"
#include "platform/message_queue.h"
#include "platform/windows.h"

namespace platform {

namespace {

// Delivers the dialog's messages (and nothing it may not have) until none is left or it ended.
void Settle(WindowId dialog) {
    // The end is tested before each delivery, so once a message ends the dialog the rest stay in
    // the queue. The dialog's record must still exist here; RunDialog destroys it only after the
    // back end returns.
    while (!FindWindow(dialog)->ended && DeliverOneMessage()) {
    }
}

// A click on an entry: it becomes the choice, or in a list of several choices is chosen or
// unchosen.
void SelectAsClicked(WindowId control, int entry) {
    const WindowRecord* record = FindWindow(control);
    if (record == nullptr || record->control != ControlKind::MultiChoiceList) {
        NoteListSelection(control, entry);
        return;
    }
    // The whole set of choices is handed on, so one entry is flipped in a copy: a click on entry 1
    // of {true, false} gives {true, true}. An entry out of range flips nothing, but the unchanged
    // set is still passed on.
    std::vector<bool> chosen = record->chosenItems;
    if (entry >= 0 && entry < int(chosen.size())) {
        chosen[std::size_t(entry)] = !chosen[std::size_t(entry)];
    }
    NoteListChoices(control, chosen);
}

// Clicks, scrolls and closes are posted and reach the procedure through Settle at the end; text
// and list choices go to the window layer by direct calls, and an inspection runs at once. As the
// queue is worked off after every action, the next one meets the dialog with all effects of the
// last in place.
void Act(WindowId dialog, const DialogAction& action) {
    switch (action.kind) {
    case DialogAction::Kind::Click:
        PostWindowMessage(dialog, {kCommandMessage, std::uint32_t(action.id), 0});
        break;
    case DialogAction::Kind::SetText:
        NoteControlText(ControlWindow(dialog, action.id), action.text);
        break;
    case DialogAction::Kind::Scroll:
        PostWindowMessage(dialog, {kHorizontalScrollMessage,
                                   PackScroll(action.request, action.position), action.id});
        break;
    case DialogAction::Kind::Select:
        SelectAsClicked(ControlWindow(dialog, action.id), action.position);
        break;
    case DialogAction::Kind::DoubleClick:
        NoteListActivated(ControlWindow(dialog, action.id));
        break;
    case DialogAction::Kind::Close:
        PostWindowMessage(dialog, {kCloseMessage, 0, 0});
        break;
    case DialogAction::Kind::Inspect:
        action.inspect(dialog);
        break;
    }
    Settle(dialog);
}

} // namespace

// The box is recorded before the callback runs and the answers are looked at after it, so a
// callback can find the box in shownBoxes and still push the answer for it.
MessageResult HeadlessBackend::showMessageBox(const MessageBoxRequest& request) {
    shownBoxes.push_back(request);
    if (onMessageBox) {
        onMessageBox(request);
    }
    if (!boxAnswers.empty()) {
        const MessageResult answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    return request.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
}

void HeadlessBackend::windowCreated(const WindowRecord&) {}

void HeadlessBackend::windowChanged(const WindowRecord&) {}

// Keeps focusedControl from naming a window that is gone.
void HeadlessBackend::windowDestroyed(WindowId window) {
    if (focusedControl == window) {
        focusedControl = kNoWindow;
    }
}

void HeadlessBackend::focusControl(WindowId control) {
    focusedControl = control;
}

void HeadlessBackend::draw(WindowId window, const DrawCall& call) {
    drawCalls.emplace_back(window, call);
}

// A fixed font: characters half as wide as the font is high.
TextMetrics HeadlessBackend::measureFont(const Font& font) {
    // The default font, height 0, counts as 16 pixels high: its leading is 2 and its characters 8
    // wide, so a text of three bytes measures 24.
    const int height = font.pixelHeight > 0 ? font.pixelHeight : 16;
    return {height, height / 8, height / 2};
}

int HeadlessBackend::measureText(const Font& font, std::string_view text) {
    return int(text.size()) * measureFont(font).averageCharWidth;
}

void HeadlessBackend::runModalDialog(WindowId dialog) {
    const std::string name = FindWindow(dialog)->templateName;
    shownDialogs.push_back(name);
    // A script for another template is left at the front of the queue, where a later dialog of
    // that name can still use it.
    if (dialogScripts.empty() || dialogScripts.front().templateName != name) {
        scriptFaults.push_back("no script for " + name);
    } else {
        // Taken off the queue before it runs, so that a dialog opened by one of its actions finds
        // its own script at the front.
        const DialogScript script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        // Messages the procedure posted during its first message are handled before the script's
        // first action.
        Settle(dialog);
        for (const DialogAction& action : script.actions) {
            // Actions left over once the dialog has ended are dropped without a fault.
            if (FindWindow(dialog)->ended) {
                break;
            }
            Act(dialog, action);
        }
        if (FindWindow(dialog)->ended) {
            return;
        }
        scriptFaults.push_back(name + " left open by its script");
    }
    // Reached without a fitting script or with the dialog still open after it. A procedure that
    // does not end on the close is overruled with result 0, so RunDialog gets back an ended
    // dialog.
    Act(dialog, DialogAction::close());
    if (!FindWindow(dialog)->ended) {
        scriptFaults.push_back(name + " would not close");
        EndDialog(dialog, 0);
    }
}

void HeadlessBackend::dialogEnded(WindowId) {}

int HeadlessBackend::runUntilIdle() {
    int handled = 0;
    // The quit flag is not cleared here: after a quit this delivers nothing until runMessageLoop
    // or reset clears it.
    while (!quitRequested && DeliverOneMessage()) {
        ++handled;
    }
    return handled;
}

int HeadlessBackend::runMessageLoop() {
    // Only the flag is cleared. A loop that ends for want of messages returns the code of the last
    // quit, or 0 if there was none.
    quitRequested = false;
    while (!quitRequested) {
        if (DeliverOneMessage()) {
            continue;
        }
        if (!onIdle) {
            break;
        }
        // The queue's length tells whether the idle call posted anything; without this test a loop
        // with nothing to do would call onIdle forever.
        const int before = QueuedMessageCount();
        onIdle();
        if (!quitRequested && QueuedMessageCount() == before) {
            break;
        }
    }
    return quitCode;
}

void HeadlessBackend::quitMessageLoop(int code) {
    quitRequested = true;
    quitCode = code;
}

void HeadlessBackend::menuChanged() {
    ++menuChanges;
}

void HeadlessBackend::setCursorShape(CursorShape shape) {
    cursorShapes.push_back(shape);
}

bool HeadlessBackend::openAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return openAddressSucceeds;
}

void HeadlessBackend::showHelpPage(std::string_view page) {
    shownHelpPages.emplace_back(page);
}

Size HeadlessBackend::screenSize() {
    return screen;
}

void HeadlessBackend::updateNow(WindowId window) {
    updatedNow.push_back(window);
}

FileDialogResult HeadlessBackend::chooseFile(const FileDialogRequest& request) {
    shownFileDialogs.push_back(request);
    // An empty result has filter index 0, which callers read as cancelled.
    if (fileAnswers.empty()) {
        return {};
    }
    const FileDialogResult answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

bool HeadlessBackend::openPrinter(Size& page) {
    if (!printerAvailable) {
        return false;
    }
    page = printerPage;
    return true;
}

namespace {

// The failure's code when the call is the one that is to fail, else 0.
int FailureCode(const std::optional<PrintFailure>& failure, PrintFailure::Call call, int page) {
    // The page counts only for page calls: a StartPage failure at page 2 lets the first page start
    // and stops the second, while document calls pass 0 and it is ignored.
    const bool pageCall =
        call == PrintFailure::Call::StartPage || call == PrintFailure::Call::EndPage;
    if (!failure || failure->call != call || (pageCall && failure->page != page)) {
        return 0;
    }
    return failure->code;
}

} // namespace

int HeadlessBackend::startPrintDocument(std::string_view name) {
    // A document that fails to start is not recorded. The page calls work on the last recorded
    // document, so they need a start that returned 0.
    if (const int code = FailureCode(printFailure, PrintFailure::Call::StartDocument, 0)) {
        return code;
    }
    printedDocuments.push_back({std::string(name), {}, false});
    return 0;
}

int HeadlessBackend::startPrintPage() {
    PrintedDocument& document = printedDocuments.back();
    // The page is not in the list yet, hence the one added; if its start fails, none is added.
    const int page = int(document.pages.size()) + 1;
    if (const int code = FailureCode(printFailure, PrintFailure::Call::StartPage, page)) {
        return code;
    }
    document.pages.emplace_back();
    return 0;
}

void HeadlessBackend::printText(const PrintedText& text) {
    // Needs a page begun in the current document, as the text goes to the last page of the last
    // document.
    printedDocuments.back().pages.back().push_back(text);
}

int HeadlessBackend::endPrintPage() {
    // Here the page is already in the list, so the size is its number. A page whose end fails
    // stays recorded with its text.
    const int page = int(printedDocuments.back().pages.size());
    if (const int code = FailureCode(printFailure, PrintFailure::Call::EndPage, page)) {
        return code;
    }
    return 0;
}

int HeadlessBackend::endPrintDocument() {
    // On failure the document stays recorded with ended false, which tells it from one handed over
    // whole.
    if (const int code = FailureCode(printFailure, PrintFailure::Call::EndDocument, 0)) {
        return code;
    }
    printedDocuments.back().ended = true;
    return 0;
}

void HeadlessBackend::closePrinter() {}

void HeadlessBackend::passWaitingEvents() {
    if (whilePrinting) {
        whilePrinting();
    }
    DeliverWaitingMessages();
}

void HeadlessBackend::reset() {
    // The assignment that follows puts every member back to its default, callbacks and the quit
    // flag included, so a member added to the class needs no line here.
    ResetPlatformState();
    *this = HeadlessBackend();
}

} // namespace platform
