/*
 * Routes key presses from the window to the component enabled last for that key. Components enter
 * the list for their key when enabled and leave it when disabled, and `isLast` is recomputed after
 * both. The registry creates itself at first use and sees keys as an event filter on the window of
 * the scene's root.
 */
#include "core/startup/PressKeyDownLastEventRegistry.h"

#include "engine/core/Game.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace kavo::KLifeCycle {

void OnPressKeyDownLastEvent::OnEnabled() {
    PressKeyDownLastEventRegistry::AddEvent(this);
}

void OnPressKeyDownLastEvent::OnDisabled() {
    PressKeyDownLastEventRegistry::RemoveEvent(this);
}

PressKeyDownLastEventRegistry& PressKeyDownLastEventRegistry::Instance() {
    // The `QPointer` turns null if the registry is destroyed, so the next call makes a new one.
    auto& instance = PerGame<QPointer<PressKeyDownLastEventRegistry>>();
    if (!instance) {
        QQuickItem* object = Scene::CreateObject("PressKeyDownLastEventRegistry", Scene::Root());
        instance = Scene::AddComponent<PressKeyDownLastEventRegistry>(object);
        QObject::connect(Scene::Root(), &QQuickItem::windowChanged, instance, &PressKeyDownLastEventRegistry::Watch);
        // The signal tells only of later changes, so a window that is already there has to be
        // watched directly; it may still be null.
        instance->Watch(Scene::Root()->window());
    }
    return *instance;
}

void PressKeyDownLastEventRegistry::Watch(QQuickWindow* window) {
    if (window) {
        window->installEventFilter(this);
    }
}

bool PressKeyDownLastEventRegistry::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& press = static_cast<const QKeyEvent&>(*event);
    auto key = static_cast<Qt::Key>(press.key());
    if (key == Qt::Key_Back && _events.value(key).isEmpty()) {
        key = Qt::Key_Escape;
    }
    // This is a copy, so a handler that disables its component changes `_events` but not the list
    // in use here.
    const QList<OnPressKeyDownLastEvent*> waiting = _events.value(key);
    if (waiting.isEmpty()) {
        return false;
    }
    // Repeats of a held key are consumed without a `press`, so holding it does not close one popup
    // after another.
    if (!press.isAutoRepeat()) {
        emit waiting.last()->press();
    }
    return true;
}

void PressKeyDownLastEventRegistry::AddEvent(OnPressKeyDownLastEvent* event) {
    Instance()._events[event->keyCode].append(event);
    Instance().MarkLast(event->keyCode);
}

void PressKeyDownLastEventRegistry::RemoveEvent(OnPressKeyDownLastEvent* event) {
    // The list is found by the present `keyCode`, which therefore must not change while the
    // component is enabled.
    auto& events = Instance()._events;
    if (events.contains(event->keyCode)) {
        events[event->keyCode].removeOne(event);
    }
    // `MarkLast` no longer reaches the removed component, so its flag is cleared here.
    event->SetIsLast(false);
    Instance().MarkLast(event->keyCode);
}

// If A and then B wait for a key, B is last; once B is removed, this makes A last.
void PressKeyDownLastEventRegistry::MarkLast(Qt::Key key) {
    const QList<OnPressKeyDownLastEvent*> waiting = _events.value(key);
    for (OnPressKeyDownLastEvent* event : waiting) {
        event->SetIsLast(event == waiting.last());
    }
}

KAVO_REGISTER(OnPressKeyDownLastEvent)

} // namespace kavo::KLifeCycle

#include "moc_PressKeyDownLastEventRegistry.cpp"
