// The Qt help window: a browser of the program's help pages with Back and Contents buttons.
#include "platform/qt/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    back_->setObjectName(QStringLiteral("help-back"));
    contents->setObjectName(QStringLiteral("help-contents"));
    back_->setEnabled(false);
    browser_->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(600, 500);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(PageUrl(resources::kHelpContentsPage)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { showTitle(); });
}

void HelpWindow::showPage(std::string_view page) {
    browser_->setSource(PageUrl(page));
    showTitle();
    show();
    raise();
    activateWindow();
}

void HelpWindow::showTitle() {
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? QStringLiteral("Zovurid Help")
                                  : QStringLiteral("Zovurid Help - ") + page);
}

} // namespace platform
