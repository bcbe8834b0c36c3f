#include "kit/help_window.h"

#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/forms.h"
#include "kit/kit_access.h"
#include "kit/text.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <vector>

namespace kit {

namespace {

// The program's window the help is about: the active one, else the form loaded first.
const QWidget* ProgramWindow() {
    if (const QWidget* active = QApplication::activeWindow()) return active;
    const std::vector<kit::FormPtr> forms = kit::AllForms();
    return forms.empty() ? nullptr : forms.front()->window.data();
}

class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setObjectName("HELP");
        setAttribute(Qt::WA_DeleteOnClose);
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
        new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
        resize(640, 480);
    }

    void Show(const QUrl& page) {
        if (browser_->source() != page) browser_->setSource(page);
        if (!isVisible()) {
            const QWidget* program = ProgramWindow();
            PlaceBeside(program);
            show();
            PlaceBeside(program); // again, now that the window system has told its frame
        }
        raise();
        activateWindow();
    }

    std::string Page() const { return kit::ToStdString(browser_->source().toLocalFile()); }

private:
    // Beside the program's window where its screen has room, on the right first; else over
    // it. Never at the screen's corner, away from the window the user asked from.
    void PlaceBeside(const QWidget* program) {
        if (!program || !program->screen()) return;
        const QRect screen = program->screen()->availableGeometry();
        const QRect near = program->frameGeometry();
        const QSize size = frameGeometry().size();
        QPoint place = near.center() - QPoint(size.width() / 2, size.height() / 2);
        if (near.right() + size.width() <= screen.right())
            place.setX(near.right() + 1);
        else if (near.left() - size.width() >= screen.left())
            place.setX(near.left() - size.width());
        move(KeptOnScreen(place, size, screen));
    }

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
