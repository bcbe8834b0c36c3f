#include "kit/accessible_roles.h"

#include "kit/hot_spot.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kit {

namespace {

class TopLevelAccessible : public QAccessibleWidget {
public:
    explicit TopLevelAccessible(QWidget* window)
        : QAccessibleWidget(window, IsModal(window) ? QAccessible::Dialog : QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = IsModal(widget());
        return state;
    }

private:
    static bool IsModal(const QWidget* window) { return window->windowModality() != Qt::NonModal; }
};

class HotSpotAccessible : public QAccessibleWidget {
public:
    explicit HotSpotAccessible(HotSpot* spot) : QAccessibleWidget(spot, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<HotSpot*>(widget())->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt asks for each class of the widget's hierarchy, the most derived first: a top-level
// widget of a class without an interface of its own comes here as "QWidget".
QAccessibleInterface* KitInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* spot = qobject_cast<HotSpot*>(widget)) return new HotSpotAccessible(spot);
    const bool plainOrForm =
        className == QLatin1String("QWidget") || className == QLatin1String("kit::FormWindow");
    if (plainOrForm && widget->isWindow()) return new TopLevelAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(KitInterface);
        return true;
    }();
    (void)installed;
}

} // namespace kit
