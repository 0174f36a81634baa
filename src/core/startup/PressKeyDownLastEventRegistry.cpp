#include "core/startup/PressKeyDownLastEventRegistry.h"

#include "engine/core/Game.h"

namespace kavo::KLifeCycle {

void OnPressKeyDownLastEvent::OnEnabled() {
    PressKeyDownLastEventRegistry::AddEvent(this);
}

void OnPressKeyDownLastEvent::OnDisabled() {
    PressKeyDownLastEventRegistry::RemoveEvent(this);
}

PressKeyDownLastEventRegistry& PressKeyDownLastEventRegistry::Instance() {
    auto& instance = PerGame<QPointer<PressKeyDownLastEventRegistry>>();
    if (!instance) {
        QQuickItem* object = Scene::CreateObject("PressKeyDownLastEventRegistry", Scene::Root());
        instance = Scene::AddComponent<PressKeyDownLastEventRegistry>(object);
    }
    return *instance;
}

void PressKeyDownLastEventRegistry::AddEvent(OnPressKeyDownLastEvent* event) {
    Instance()._events[event->keyCode].append(event);
}

void PressKeyDownLastEventRegistry::RemoveEvent(OnPressKeyDownLastEvent* event) {
    auto& events = Instance()._events;
    if (events.contains(event->keyCode)) {
        events[event->keyCode].removeOne(event);
    }
}

KAVO_REGISTER(OnPressKeyDownLastEvent)

} // namespace kavo::KLifeCycle

#include "moc_PressKeyDownLastEventRegistry.cpp"
