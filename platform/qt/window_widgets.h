// The Qt widgets of the program's windows and dialogs: each shows its face image and turns the
// user's mouse and close requests into posted messages.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <functional>

#include "platform/types.h"

namespace platform {

// A face image kept at the size of the client area; new area takes the background colour.
class Face {
  public:
    void resize(QSize size, Colour background);
    QImage image;
};

// The face of the main window or of a child window.
class Canvas : public QWidget {
  public:
    Canvas(WindowId window, bool border, QWidget* parent);
    Face face;
    const bool border;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void post(std::uint32_t number, QMouseEvent* event);
    WindowId window_;
};

// The main window: its menu bar and the canvas under it.
class MainFrame : public QMainWindow {
  public:
    explicit MainFrame(WindowId window);
    Canvas* canvas;

    // Gives the whole frame, title bar and menu bar included, the outer size: the canvas gets
    // what they leave. Returns what they take.
    QMargins fitTo(QSize outer);
    // Called when the window system's title bar and borders around the frame changed size.
    std::function<void()> onDecorationChanged;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The title bar and borders the window system draws around the frame; none until it shows.
    QMargins decoration() const;

    WindowId window_;
    QMargins fittedDecoration_;
};

// A modal dialog with a face its procedure paints; it closes only when the procedure ends it.
class DialogWidget : public QDialog {
  public:
    DialogWidget(WindowId dialog, QWidget* parent);
    Face face;
    // Lets the next done() through: the procedure ended the dialog.
    void finish();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void done(int result) override;

  private:
    WindowId dialog_;
    bool finishing_ = false;
};

} // namespace platform
