// The Qt back end of the platform calls.
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "platform/message_queue.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/help_window.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_painting.h"
#include "platform/qt/qt_print_job.h"
#include "platform/qt/text_codec.h"
#include "platform/qt/window_widgets.h"

namespace platform {

namespace {

// Mirrors window records as Qt widgets and carries posted messages through Qt's event loop.
// windowCreated makes the widget, enters it in the maps under its id and hands over to
// applyGeometry, which windowChanged runs again later. Drawing goes to the face image of a canvas
// or dialog, followed by a request to repaint. The printing calls share one job, which lives from
// openPrinter to closePrinter.
const QEvent::Type kDeliverEvent = QEvent::Type(QEvent::registerEventType());

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Climbs from the window's parent upwards, so a control inside a child window of a dialog counts
// too. The window's own kind is not looked at.
bool LiesInDialog(const WindowRecord& window) {
    for (const WindowRecord* up = FindWindow(window.parent); up != nullptr;
         up = FindWindow(up->parent)) {
        if (up->kind == WindowKind::Dialog) {
            return true;
        }
    }
    return false;
}

} // namespace

QtBackend::QtBackend() = default;

QtBackend::~QtBackend() {
    // The help window goes before the frame that may own it. Deleting a frame also deletes its Qt
    // children, so the other maps are not walked: that would delete those widgets twice.
    delete help_.data();
    for (const auto& [id, frame] : frames_) {
        delete frame;
    }
}

QWidget* QtBackend::mainWidget() const {
    return widgetOf(MainWindow());
}

QWidget* QtBackend::widgetOf(WindowId window) const {
    const auto it = widgets_.find(window);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* QtBackend::containerOf(WindowId window) const {
    if (const auto frame = frames_.find(window); frame != frames_.end()) {
        return frame->second->canvas;
    }
    return widgetOf(window);
}

// Gives a null image for a control or an unknown id. QImage shares its pixels until one side is
// written to, so later drawing leaves the returned image as it was.
QImage QtBackend::faceOf(WindowId window) const {
    if (const auto it = canvases_.find(window); it != canvases_.end()) {
        return it->second->face.image;
    }
    if (const auto it = dialogs_.find(window); it != dialogs_.end()) {
        return it->second->face.image;
    }
    return {};
}

QWidget* QtBackend::helpWindow() const {
    return help_.data();
}

MessageResult QtBackend::showMessageBox(const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(QtIcon(request.icon), FromWindows1252(request.title),
                    FromWindows1252(request.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, mainWidget());
    // The text is shown as written, also when it holds what a server or a file put in it.
    box.setTextFormat(Qt::PlainText);
    // exec runs an event loop of its own, so posted messages are still delivered while the box is
    // open.
    const int answer = box.exec();
    returnKeysToMainWindow();
    if (!yesNo) {
        return MessageResult::Ok;
    }
    return answer == QMessageBox::Yes ? MessageResult::Yes : MessageResult::No;
}

// Works from the whole record each time, not from what changed. The frame, canvas or dialog must
// already be in its map, as at() throws for an id it lacks.
void QtBackend::applyGeometry(const WindowRecord& window, QWidget& widget) {
    const QRect rect(window.rect.left, window.rect.top, window.rect.width(), window.rect.height());
    switch (window.kind) {
    case WindowKind::TopLevel: {
        MainFrame& frame = *frames_.at(window.id);
        // The order counts: the face takes the canvas's size, so that is read after fitTo, whose
        // margins are then reported as the window's insets.
        const QMargins taken = frame.fitTo(rect.size());
        frame.canvas->face.resize(frame.canvas->size(), window.background);
        frame.move(rect.topLeft());
        NoteFrameInsets(window.id, {taken.left(), taken.top(), taken.right(), taken.bottom()});
        frame.setWindowTitle(FromWindows1252(window.text));
        frame.setEnabled(window.enabled);
        // Only a hidden frame is shown and activated; a new title or size on a visible one must
        // not pull the focus to it.
        if (window.visible && !frame.isVisible()) {
            frame.show();
            frame.activateWindow();
        } else if (!window.visible) {
            frame.hide();
        }
        break;
    }
    case WindowKind::Child: {
        Canvas& canvas = *canvases_.at(window.id);
        canvas.setGeometry(rect);
        // The border takes one pixel on each side: a bordered child of 100 by 50 has a face of 98
        // by 48.
        const int frame = canvas.border ? 2 : 0;
        canvas.face.resize(rect.size() - QSize(frame, frame), window.background);
        canvas.setEnabled(window.enabled);
        canvas.setVisible(window.visible);
        canvas.update();
        break;
    }
    case WindowKind::Dialog: {
        DialogWidget& dialog = *dialogs_.at(window.id);
        dialog.setFixedSize(rect.size());
        dialog.move(rect.topLeft());
        dialog.face.resize(rect.size(), window.background);
        dialog.setWindowTitle(FromWindows1252(window.text));
        // A modeless dialog shows itself; a modal one shows as its loop starts.
        if (window.modeless) {
            dialog.setVisible(window.visible);
        }
        break;
    }
    case WindowKind::Control:
        SyncControlWidget(window, widget);
        break;
    }
}

void QtBackend::windowCreated(const WindowRecord& window) {
    QWidget* widget = nullptr;
    switch (window.kind) {
    case WindowKind::TopLevel: {
        auto* frame = new MainFrame(window.id);
        frame->setWindowIcon(QIcon(IconPixmap(window.iconName)));
        // The callback keeps the id and looks the record up when it runs, since the reference
        // passed here need not be valid by then. If the record is gone, nothing happens.
        frame->onDecorationChanged = [this, id = window.id] {
            if (const WindowRecord* record = FindWindow(id)) {
                windowChanged(*record);
            }
        };
        frames_[window.id] = frame;
        canvases_[window.id] = frame->canvas;
        widget = frame;
        break;
    }
    case WindowKind::Child: {
        auto* canvas = new Canvas(window.id, window.border, containerOf(window.parent));
        canvases_[window.id] = canvas;
        widget = canvas;
        break;
    }
    case WindowKind::Dialog: {
        auto* dialog = new DialogWidget(window.id, mainWidget());
        dialogs_[window.id] = dialog;
        widget = dialog;
        break;
    }
    case WindowKind::Control: {
        widget = CreateControlWidget(window, containerOf(window.parent));
        // The keys of the game's window are its accelerators: a control there never takes
        // the focus, so Space and Return reach the game however it was last clicked.
        if (!LiesInDialog(window)) {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        break;
    }
    }
    widgets_[window.id] = widget;
    applyGeometry(window, *widget);
}

void QtBackend::windowChanged(const WindowRecord& window) {
    if (QWidget* widget = widgetOf(window.id)) {
        applyGeometry(window, *widget);
    }
}

// Windows placed inside this one must be reported destroyed before it: Qt deletes child widgets
// with their parent, while their map entries would stay behind. The entries here go before the
// widget, so a lookup during its deletion finds nothing. An unknown id ends in deleting null,
// which does nothing.
void QtBackend::windowDestroyed(WindowId window) {
    QWidget* widget = widgetOf(window);
    widgets_.erase(window);
    canvases_.erase(window);
    dialogs_.erase(window);
    if (const auto frame = frames_.find(window); frame != frames_.end()) {
        frames_.erase(frame);
    }
    delete widget;
}

void QtBackend::focusControl(WindowId control) {
    if (QWidget* widget = widgetOf(control)) {
        // A window comes to the front only when no modal window stands over it.
        if (widget->isWindow() && QApplication::activeModalWidget() == nullptr) {
            widget->activateWindow();
        }
        widget->setFocus();
    }
}

// Paints on the image and not on the widget, so it may be called outside a paint event. update()
// only schedules the repaint, and Qt can merge several into one. An id without a face, such as a
// control's, is ignored.
void QtBackend::draw(WindowId window, const DrawCall& call) {
    const auto it = canvases_.find(window);
    if (it != canvases_.end()) {
        PaintDrawCall(it->second->face.image, call);
        it->second->update();
        return;
    }
    if (const auto dialog = dialogs_.find(window); dialog != dialogs_.end()) {
        PaintDrawCall(dialog->second->face.image, call);
        dialog->second->update();
    }
}

TextMetrics QtBackend::measureFont(const Font& font) {
    const QFontMetrics metrics(QtFont(font));
    return {metrics.height(), metrics.leading(), metrics.averageCharWidth()};
}

// Uses the same QtFont and text conversion as PaintDrawCall, so a layout made from this width fits
// the text as drawn.
int QtBackend::measureText(const Font& font, std::string_view text) {
    return QFontMetrics(QtFont(font)).horizontalAdvance(FromWindows1252(text));
}

// Blocks until the dialog's loop ends, which dialogEnded brings about from inside it. The dialog
// must exist, or at() throws.
void QtBackend::runModalDialog(WindowId dialog) {
    dialogs_.at(dialog)->exec();
    returnKeysToMainWindow();
}

// The main window takes the keys again once the last modal window has closed, also where no
// window manager hands them back.
void QtBackend::returnKeysToMainWindow() const {
    QWidget* main = mainWidget();
    // When one modal window was opened from another, closing the inner one leaves the keys with
    // the outer.
    if (main != nullptr && main->isVisible() && QApplication::activeModalWidget() == nullptr) {
        main->activateWindow();
    }
}

void QtBackend::dialogEnded(WindowId dialog) {
    if (const auto it = dialogs_.find(dialog); it != dialogs_.end()) {
        it->second->finish();
    }
}

bool QtBackend::wantsPostNotices() const {
    return true;
}

// The message is not handled here but when Qt's loop reaches the event, so posting from within a
// handler does not nest. Qt owns and deletes the posted event.
void QtBackend::messagePosted() {
    QCoreApplication::postEvent(this, new QEvent(kDeliverEvent));
}

bool QtBackend::event(QEvent* event) {
    if (event->type() == kDeliverEvent) {
        // One event delivers one message, to match messagePosted: three posts make three events
        // and three calls.
        DeliverOneMessage();
        return true;
    }
    return QObject::event(event);
}

int QtBackend::runMessageLoop() {
    // Closing or hiding the last window must not end the loop. That is left to quitMessageLoop,
    // whose code becomes the result of exec.
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

void QtBackend::quitMessageLoop(int code) {
    QCoreApplication::exit(code);
}

void QtBackend::menuChanged() {
    if (const auto it = frames_.find(MainWindow()); it != frames_.end()) {
        BuildMenuBar(*it->second);
        // The new menu bar may take another height from the frame.
        if (const WindowRecord* record = FindWindow(MainWindow())) {
            windowChanged(*record);
        }
    }
}

// Qt stacks override cursors, and the flag keeps at most one of them there. Wait, then sorting,
// then Arrow runs as set, change and restore, so a single Arrow is enough after several changes of
// shape.
void QtBackend::setCursorShape(CursorShape shape) {
    if (shape == CursorShape::Arrow) {
        if (cursorOverridden_) {
            QApplication::restoreOverrideCursor();
            cursorOverridden_ = false;
        }
        return;
    }
    const QCursor cursor = shape == CursorShape::Wait ? QCursor(Qt::WaitCursor) : SortingCursor();
    if (cursorOverridden_) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        cursorOverridden_ = true;
    }
}

bool QtBackend::openAddress(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void QtBackend::showHelpPage(std::string_view page) {
    // Closing the help window only hides it, so the same one is used again. If it was deleted
    // along with its owner, the QPointer reads null and a new one is made.
    if (help_.isNull()) {
        help_ = new HelpWindow(mainWidget());
    }
    help_->showPage(page);
}

FileDialogResult QtBackend::chooseFile(const FileDialogRequest& request) {
    return RunQtFileDialog(mainWidget(), request);
}

Size QtBackend::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {640, 480};
    }
    return {screen->size().width(), screen->size().height()};
}

// Writes page only on success. Without an open job the later calls return kPrintErrorGeneral, and
// printText does nothing.
bool QtBackend::openPrinter(Size& page) {
    printJob_ = QtPrintJob::OpenDefaultPrinter();
    if (!printJob_) {
        return false;
    }
    page = printJob_->page();
    return true;
}

int QtBackend::startPrintDocument(std::string_view name) {
    return printJob_ ? printJob_->startDocument(name) : kPrintErrorGeneral;
}

int QtBackend::startPrintPage() {
    return printJob_ ? printJob_->startPage() : kPrintErrorGeneral;
}

void QtBackend::printText(const PrintedText& text) {
    if (printJob_) {
        printJob_->addText(text);
    }
}

int QtBackend::endPrintPage() {
    return printJob_ ? printJob_->endPage() : kPrintErrorGeneral;
}

int QtBackend::endPrintDocument() {
    return printJob_ ? printJob_->endDocument() : kPrintErrorGeneral;
}

void QtBackend::closePrinter() {
    printJob_.reset();
}

// Handles what is waiting and returns. This can deliver posted messages too, so a caller must
// expect handlers to run before it goes on.
void QtBackend::passWaitingEvents() {
    QCoreApplication::processEvents();
}

void QtBackend::updateNow(WindowId window) {
    if (QWidget* widget = widgetOf(window)) {
        // repaint() paints at once, where update() would wait for the event loop, so progress
        // shows even while the caller keeps the loop busy.
        widget->repaint();
    }
}

} // namespace platform
