#include "kit/help_window.h"

#include "kit/side_window.h"
#include "kit/side_windows.h"
#include "kit/text.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr QSize kHelpSize(640, 480);
constexpr QSize kSmallestHelp(320, 240);

class HelpWindow : public SideWindow {
public:
    HelpWindow() : SideWindow(HelpWindowName, kHelpSize, kSmallestHelp) {
        setWindowTitle("Quorvane 2 Help");
        auto* back = new QPushButton("< &Back");
        auto* forward = new QPushButton("&Forward >");
        back->setObjectName("HELP:BACK");
        forward->setObjectName("HELP:FORWARD");
        browser_->setObjectName("HELP:PAGE");
        // Links are followed here only when they lead to another local page.
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
        connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
        connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
        // Never the main window's own title, by which a second copy finds the first.
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
            const QString title = browser_->documentTitle();
            const bool usable = !title.isEmpty() && title != "Quorvane 2";
            setWindowTitle(usable ? title : "Quorvane 2 Help");
        });
        back->setEnabled(false);
        forward->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(browser_);
    }

    void Show(const QUrl& page) {
        if (browser_->source() != page) browser_->setSource(page);
        ShowBeside(nullptr);
        activateWindow();
    }

    std::string Page() const { return kit::ToStdString(browser_->source().toLocalFile()); }

private:
    void Follow(const QUrl& link) {
        const QUrl target = browser_->source().resolved(link);
        if (target.isLocalFile() && QFileInfo::exists(target.toLocalFile()))
            browser_->setSource(target);
    }

    QTextBrowser* browser_ = new QTextBrowser(this);
};

QPointer<HelpWindow>& TheHelpWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

void ShowHelpWindow(const std::string& htmlFile) {
    const QFileInfo file(kit::ToQString(htmlFile));
    if (!file.isFile()) return;
    if (!TheHelpWindow()) TheHelpWindow() = new HelpWindow;
    TheHelpWindow()->Show(QUrl::fromLocalFile(file.absoluteFilePath()));
}

std::string HelpWindowPage() {
    return TheHelpWindow() && TheHelpWindow()->isVisible() ? TheHelpWindow()->Page()
                                                           : std::string();
}

void CloseHelpWindow() {
    delete TheHelpWindow();
}

} // namespace kit
