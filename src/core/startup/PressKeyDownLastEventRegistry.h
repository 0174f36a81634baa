#pragma once

#include "engine/scene/Component.h"

namespace kavo::KLifeCycle {

/// Stands in the registry under its key while it is enabled. `isLast` tells whether a press would come to it, which a
/// popup uses to know that nothing covers it.
class OnPressKeyDownLastEvent : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Qt::Key, keyCode, Qt::Key_Escape)
    KAVO_STATE(bool, isLast, IsLast)

signals:
    void press();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lists, per key, the components that wait for it, in the order in which they were enabled. A press of the key goes
/// to the last of them alone; the phone's back key counts as Escape where nothing waits for it by name.
class PressKeyDownLastEventRegistry : public Component {
public:
    static const QHash<Qt::Key, QList<OnPressKeyDownLastEvent*>>& Events() { return Instance()._events; }
    static void AddEvent(OnPressKeyDownLastEvent* event);
    static void RemoveEvent(OnPressKeyDownLastEvent* event);

private:
    static PressKeyDownLastEventRegistry& Instance();
    void Watch(QQuickWindow* window);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void MarkLast(Qt::Key key);

    QHash<Qt::Key, QList<OnPressKeyDownLastEvent*>> _events;
};

} // namespace kavo::KLifeCycle
