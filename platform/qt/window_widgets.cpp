// The Qt widgets of the program's windows and dialogs.
#include "platform/qt/window_widgets.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "platform/message_queue.h"
#include "platform/qt/qt_painting.h"

namespace platform {

// Shows each window's or dialog's face image and passes user input on as posted messages. Painting
// only copies the stored image, so drawing into a face and showing it are separate steps. Mouse
// and close events change nothing here: they are queued under the widget's window id, and the
// receiver decides what follows. MainFrame also works out the canvas size from the outer size, and
// DialogWidget stays open until finish() is called.
void Face::resize(QSize size, Colour background) {
    if (!image.isNull() && image.size() == size) {
        return;
    }
    // At least one pixel each way keeps the image from being null, which a QPainter could not draw
    // on.
    QImage grown(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(QtColour(background));
    if (!image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image);
    }
    image = grown;
}

Canvas::Canvas(WindowId window, bool hasBorder, QWidget* parent)
    : QWidget(parent), border(hasBorder), window_(window) {
    // Qt then skips clearing the background before a paint, so paintEvent alone is responsible for
    // the pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = border ? 1 : 0;
    if (border) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel larger than its given size, hence the - 1:
        // at width 100 the edges fall on columns 0 and 99.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    painter.drawImage(inset, inset, face.image);
}

void Canvas::post(std::uint32_t number, QMouseEvent* event) {
    const int inset = border ? 1 : 0;
    // Positions count from the face's corner, not the widget's. With a border, a click at (1, 1)
    // is sent as (0, 0), and one on the left edge has x = -1.
    const QPoint at = event->position().toPoint() - QPoint(inset, inset);
    PostWindowMessage(window_, {number, 0, PackPosition(at.x(), at.y())});
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        post(kLeftButtonDownMessage, event);
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        post(kLeftButtonUpMessage, event);
    } else if (event->button() == Qt::RightButton) {
        post(kRightButtonUpMessage, event);
    }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    // Unless mouse tracking is switched on, Qt delivers moves only while a button is held.
    post(kMouseMoveMessage, event);
}

MainFrame::MainFrame(WindowId window) : canvas(new Canvas(window, false, this)), window_(window) {
    setCentralWidget(canvas);
}

QMargins MainFrame::fitTo(QSize outer) {
    // Stored before the resize below, so that the resize event does not find a changed decoration
    // and call back into another fitting.
    fittedDecoration_ = decoration();
    const QSize inner = outer.shrunkBy(fittedDecoration_).expandedTo(QSize(1, 1));
    // The menu bar takes the height the window's layout will give it at this width.
    int menuHeight = 0;
    if (const QWidget* bar = menuWidget()) {
        menuHeight = bar->heightForWidth(std::max(inner.width(), bar->minimumWidth()));
        if (menuHeight < 0) {
            menuHeight = bar->sizeHint().height();
        }
    }
    // For an outer size of 640 by 480, borders of 4 and a title bar of 30, the inner size is 632
    // by 446. A menu of 22 leaves the canvas 632 by 424, and the returned top margin is 52.
    canvas->setFixedSize(inner.width(), std::max(1, inner.height() - menuHeight));
    // The layout takes the canvas's new size at once, so the frame may shrink to it.
    layout()->activate();
    resize(inner.width(), canvas->height() + menuHeight);
    return fittedDecoration_ + QMargins(0, menuHeight, 0, 0);
}

QMargins MainFrame::decoration() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the posted message leaves the decision to its
    // receiver.
    event->ignore();
    PostWindowMessage(window_, {kCloseMessage, 0, 0});
}

bool MainFrame::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
        decoration() != fittedDecoration_ && onDecorationChanged) {
        onDecorationChanged();
    }
    return handled;
}

DialogWidget::DialogWidget(WindowId dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setModal(true);
}

void DialogWidget::finish() {
    // Must be set before done(), which otherwise does nothing. It is not cleared again.
    finishing_ = true;
    done(0);
}

void DialogWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, face.image);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!finishing_) {
        PostWindowMessage(dialog_, {kCloseMessage, 0, 0});
    }
}

void DialogWidget::reject() {
    // QDialog calls this for the Escape key, so Escape becomes a close request too.
    PostWindowMessage(dialog_, {kCloseMessage, 0, 0});
}

void DialogWidget::done(int result) {
    if (finishing_) {
        QDialog::done(result);
    }
}

} // namespace platform
