// The Qt help window: a browser of the program's help pages with Back and Contents buttons.
#include "platform/qt/help_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "resources/help_pages.h"

namespace platform {

namespace {

// A browser that takes its pages from the program's own help, never from a file.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::HtmlResource) {
            return {};
        }
        const std::string_view page = resources::HelpPage(name.path().toStdString());
        if (page.empty()) {
            return QStringLiteral("<p>This page of the help is missing.</p>");
        }
        return QString::fromUtf8(page.data(), qsizetype(page.size()));
    }
};

QUrl PageUrl(std::string_view page) {
    return QUrl(QString::fromUtf8(page.data(), qsizetype(page.size())));
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)) {
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* close = new QPushButton(QStringLiteral("C&lose"), this);
    back_->setObjectName(QStringLiteral("help-back"));
    contents->setObjectName(QStringLiteral("help-contents"));
    close->setObjectName(QStringLiteral("help-close"));
    back_->setEnabled(false);
    browser_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(600, 500);

    // Also without a window manager the window can be closed: by its button, Escape, Ctrl+W
    // and the desktop's own close keys.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    keys << QKeySequence(Qt::CTRL | Qt::Key_W) << QKeySequence(Qt::Key_Escape);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.indexOf(keys[i]) == i) {
            connect(new QShortcut(keys[i], this), &QShortcut::activated, this, &QWidget::close);
        }
    }
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(PageUrl(resources::kHelpContentsPage)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { showTitle(); });
}

void HelpWindow::showPage(std::string_view page) {
    browser_->setSource(PageUrl(page));
    showTitle();
    if (!isVisible()) {
        placeOverOwner();
    }
    show();
    raise();
    activateWindow();
}

// The game's window takes the keys again, also where no window manager hands them on.
void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (QWidget* owner = parentWidget()) {
        owner->activateWindow();
    }
}

// Centred over the game's window at the size it had, and on the screen however small it is.
void HelpWindow::placeOverOwner() {
    const QWidget* owner = parentWidget();
    const QRect area = (owner != nullptr ? owner->screen() : screen())->availableGeometry();
    // The title bar and borders, known once the window has been shown.
    const QSize decoration = frameGeometry().size() - size();
    QRect place(QPoint(), (size() + decoration).boundedTo(area.size()));
    place.moveCenter(owner != nullptr ? owner->frameGeometry().center() : area.center());
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
    resize(place.size() - decoration);
    move(place.topLeft());
}

void HelpWindow::showTitle() {
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("Zovurid Help")
                                  : QStringLiteral("Zovurid Help - ") + page);
}

} // namespace platform
