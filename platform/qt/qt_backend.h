// The Qt back end of the platform calls.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/backend.h"

class QWidget;

namespace platform {

class Canvas;
class DialogWidget;
class HelpWindow;
class MainFrame;
class QtPrintJob;

class QtBackend : public QObject, public Backend {
  public:
    QtBackend();
    ~QtBackend() override;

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
    bool wantsPostNotices() const override;
    void messagePosted() override;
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

    // The widget that shows a window, dialog or control; null when there is none.
    QWidget* widgetOf(WindowId window) const;
    // A window's or dialog's face as its painters left it.
    QImage faceOf(WindowId window) const;
    // The help window; null until a page was asked for.
    QWidget* helpWindow() const;

  protected:
    bool event(QEvent* event) override;

  private:
    QWidget* mainWidget() const;
    void returnKeysToMainWindow() const;
    // The widget a window's children are placed in: the main window's canvas, or the window.
    QWidget* containerOf(WindowId window) const;
    void applyGeometry(const WindowRecord& window, QWidget& widget);

    std::map<WindowId, QWidget*> widgets_;
    std::map<WindowId, MainFrame*> frames_;
    std::map<WindowId, Canvas*> canvases_;
    std::map<WindowId, DialogWidget*> dialogs_;
    QPointer<HelpWindow> help_;
    std::unique_ptr<QtPrintJob> printJob_;
    bool cursorOverridden_ = false;
};

} // namespace platform
