#include "kit/side_window.h"

#include "kit/control_events.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"
#include "kit/side_window_place.h"
#include "kit/side_windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <map>
#include <string>

namespace kit {

namespace {

// Long enough for a window manager to have framed a window it has just been asked to map, and
// too short for a user to have moved it yet.
constexpr int kFramingMilliseconds = 250;

std::map<std::string, SideWindowRect, std::less<>>& Remembered() {
    static std::map<std::string, SideWindowRect, std::less<>> places;
    return places;
}

// The frame the window manager drew around the last side window shown: the next one opens
// with room for it from the start.
QMargins& LastFrame() {
    static QMargins frame;
    return frame;
}

QRect ToQRect(const SideWindowRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

SideWindowRect RectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

SideWindow* OpenSideWindow(std::string_view name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* side = dynamic_cast<SideWindow*>(top);
            side && side->isVisible() && side->objectName() == QString::fromUtf8(name))
            return side;
    return nullptr;
}

std::vector<QRect> OtherSideWindowFrames(const QWidget* self) {
    std::vector<QRect> frames;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != self && top->isVisible() && dynamic_cast<SideWindow*>(top))
            frames.push_back(top->frameGeometry());
    return frames;
}

QWidget* FirstForm() {
    const std::vector<FormPtr> forms = AllForms();
    return forms.empty() ? nullptr : forms.front()->window.data();
}

// A remembered place is kept while it still lies wholly on the work area and clear of the
// main window and the other side window: the user chose it.
bool StillClear(const QRect& frame, const SideWindowRequest& request) {
    if (!request.workArea.contains(frame) || frame.intersects(request.main)) return false;
    for (const QRect& other : request.occupied)
        if (frame.intersects(other)) return false;
    return true;
}

} // namespace

SideWindow::SideWindow(std::string_view name, QSize wanted, QSize minimum) : wanted_(wanted) {
    setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(minimum);
    resize(wanted);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, this, &QWidget::close);
}

void SideWindow::ShowBeside(QWidget* main) {
    if (isVisible()) {
        raise();
        return;
    }
    main_ = main ? main : FirstForm();
    shown_ = true;
    Place();
    show();
    PlaceAgainIfFramed();
    QTimer::singleShot(kFramingMilliseconds, this, &SideWindow::PlaceAgainIfFramed);
}

void SideWindow::Place() {
    if (!main_ || !main_->screen()) return;
    SideWindowRequest request{main_->frameGeometry(),
                              main_->screen()->availableGeometry(),
                              wanted_,
                              minimumSize(),
                              LastFrame(),
                              OtherSideWindowFrames(this)};
    if (auto saved = Remembered().find(objectName().toStdString()); saved != Remembered().end()) {
        const QRect inside = ToQRect(saved->second);
        request.wanted = inside.size().expandedTo(minimumSize());
        if (StillClear(inside.marginsAdded(LastFrame()), request)) {
            setGeometry(inside);
            return;
        }
    }
    setGeometry(SideWindowPlace(request));
}

void SideWindow::PlaceAgainIfFramed() {
    const QRect inside = geometry();
    const QRect frame = frameGeometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                           frame.right() - inside.right(), frame.bottom() - inside.bottom());
    if (margins == LastFrame()) return;
    LastFrame() = margins;
    Place();
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    const std::optional<Owner> owner = OwnerOf(main_.data());
    if (owner && RunTableKey(*owner->form, *event)) return;
    QWidget::keyPressEvent(event);
}

SideWindow::~SideWindow() {
    if (shown_) Remembered()[objectName().toStdString()] = RectOf(geometry());
}

void SideWindow::hideEvent(QHideEvent* event) {
    Remembered()[objectName().toStdString()] = RectOf(geometry());
    // The keys go back to the main window at once, with or without a window manager to say so.
    const QWidget* active = QApplication::activeWindow();
    if ((!active || active == this) && main_ && main_->isVisible()) main_->activateWindow();
    QWidget::hideEvent(event);
}

} // namespace kit

std::optional<SideWindowRect> SideWindowPlace(std::string_view window) {
    if (const kit::SideWindow* open = kit::OpenSideWindow(window))
        return kit::RectOf(open->geometry());
    auto found = kit::Remembered().find(window);
    if (found == kit::Remembered().end()) return std::nullopt;
    return found->second;
}

void RememberSideWindowPlace(std::string_view window, SideWindowRect rect) {
    kit::Remembered()[std::string(window)] = rect;
}

void ForgetSideWindowPlaces() {
    kit::Remembered().clear();
    kit::LastFrame() = {};
}
