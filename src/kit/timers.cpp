#include "kit/events.h"
#include "kit/ez.h"
#include "kit/form_registry.h"
#include "kit/form_window.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

// A tick is code 7 with the timer's ID. Starting a running timer restarts it at the new rate.
void EZ_STARTTIMER(std::string_view form, int id, float seconds) {
    kit::FormPtr owner = kit::NamedForm(form, __func__);
    if (!owner || !owner->window) return;
    QPointer<QTimer>& timer = owner->timers[id];
    if (!timer) {
        timer = new QTimer(owner->window);
        QObject::connect(timer, &QTimer::timeout, [name = owner->name, id] {
            kit::RaiseEvent(name, id, EZCode::TimerTick, 0);
        });
    }
    timer->start(std::max(1, static_cast<int>(std::lround(seconds * 1000.0f))));
}

void EZ_STOPTIMER(std::string_view form, int id) {
    kit::FormPtr owner = kit::NamedForm(form, __func__);
    if (!owner) return;
    auto found = owner->timers.find(id);
    if (found != owner->timers.end() && found->second) found->second->stop();
}
