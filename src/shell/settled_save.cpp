#include "shell/settled_save.h"

#include <QTimer>

#include "kit/ez.h"
#include "shell/application.h"
#include "window/saved_settings.h"
#include "window/window_state.h"

namespace {

// Long enough that typing a number is one save, short enough that little is lost.
constexpr int kSettleMs = 2000;

QTimer& SettleTimer() {
    static QTimer* timer = [] {
        auto* made = new QTimer();
        made->setSingleShot(true);
        made->setInterval(kSettleMs);
        QObject::connect(made, &QTimer::timeout, [] {
            const WindowState* state = RoutedMainWindowState();
            if (state && !state->WindowClosed) SaveSettings(state->Options);
        });
        return made;
    }();
    return *timer;
}

} // namespace

void NoteMainWindowEvent(int code) {
    switch (code) {
    // The load's own writes to the boxes are no change of the user's.
    case EZCode::Loading:
    case EZCode::Loaded:
    case EZCode::Close: SettleTimer().stop(); break;
    case EZCode::TextChanged:
    case EZCode::Click:
    case EZCode::Key:
    case EZCode::Drag: SettleTimer().start(); break;
    }
}
