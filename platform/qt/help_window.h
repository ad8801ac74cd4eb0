// The Qt help window: a browser of the program's help pages with Back and Contents buttons.
#pragma once

#include <QWidget>
#include <string_view>

class QPushButton;
class QTextBrowser;

namespace platform {

class HelpWindow : public QWidget {
  public:
    explicit HelpWindow(QWidget* owner);

    // Shows the page, raising the window above the game.
    void showPage(std::string_view page);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeOverOwner();
    void showTitle();

    QTextBrowser* browser_;
    QPushButton* back_;
};

} // namespace platform
