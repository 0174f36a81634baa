/*
 * Takes a component from loading to destruction and calls its hooks on the way. componentComplete
 * or AttachTo ties it to an item, Adopt checks it, CreateIfActive runs OnCreated, and Reconcile
 * switches it on or off to match its flag and its object's activity. The stage reached is kept in
 * _life; CreateIfActive, Reconcile and Start do nothing at the wrong stage, so they must follow
 * Adopt in that order.
 */
#include "engine/scene/Component.h"

#include "engine/core/Game.h"

#include <QQmlContext>

namespace kavo {

Component::~Component() {
    // Null when the item's Node was destroyed first.
    if (_node) {
        _node->components.removeOne(this);
    }
}

void Component::SetEnabled(bool enabled) {
    // The new value is stored first because Reconcile reads it.
    if (std::exchange(_enabled, enabled) != enabled) {
        Reconcile();
        emit enabledChanged();
    }
}

Job Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy(_object)) {
        return {};
    }
    _routines.removeIf([](const Job& job) { return !job.IsRunning(); });
    Job job = Scheduler::Start(this, std::move(routine));
    if (IsActiveInHierarchy(_object)) {
        _routines.append(job);
    } else {
        job.Stop(); // it deactivated its own object before its first wait
    }
    return job;
}

void Component::StopRoutines() {
    // The list is emptied first, so a routine started while these stop goes into the fresh list.
    for (Job& job : std::exchange(_routines, {})) {
        job.Stop();
    }
}

Subscription Component::CancelWhenDisabled(Subscription subscription) {
    // Reconcile sets _running before it calls OnEnabled, so a call from there takes this branch.
    if (_running) {
        _whileEnabled.append(subscription);
    } else if (_life == Life::Creating) {
        ReportFault(this, "ListenWhileEnabled belongs in OnEnabled");
    } else {
        subscription.Cancel(); // OnEnabled has just hidden its own object
    }
    return subscription;
}

void Component::componentComplete() {
    SceneData::componentComplete();
    // A default property may have moved the component into the insides of the item in whose braces it is written.
    const QQmlContext* file = qmlContext(this);
    for (QObject* outer = parent(); outer && !_object; outer = outer->parent()) {
        if (qmlContext(outer) == file || outer == file->contextObject()) {
            _object = qobject_cast<QQuickItem*>(outer);
        }
    }
    if (_object) {
        // QML completes its objects last to first.
        _node = &Node::Of(_object);
        // Prepending restores the written order: A, B, C complete as C, B, A and end up as A, B,
        // C.
        _node->components.prepend(this);
    }
}

void Component::AttachTo(QQuickItem* object) {
    _object = object;
    _node = &Node::Of(object);
    _node->components.append(this);
}

QObject* Component::FindDefault(const QMetaObject& type) const {
    if (type.inherits(&QQuickItem::staticMetaObject)) {
        const bool isWidget = &type != &QQuickItem::staticMetaObject;
        // A plain QQuickItem reference gets no default, since every item would fit it.
        return isWidget ? type.cast(_object) : nullptr;
    }
    for (const QQuickItem* item = _object; item; item = item->parentItem()) {
        if (const Node* node = Node::Find(item)) {
            for (Component* component : node->components) {
                if (component != this && type.cast(component)) {
                    return component;
                }
            }
        }
    }
    return nullptr;
}

void Component::Adopt() {
    if (!_object) {
        ReportFault(this, "a component must sit on an item");
    }
    _life = _object && Audit() ? Life::Adopted : Life::Broken;
}

void Component::CreateIfActive() {
    if (_life == Life::Adopted && IsActiveInHierarchy(_object)) {
        _life = Life::Creating;
        Guarded(this, [this] { OnCreated(); });
        // OnCreated may have led to Retire, whose Destroyed must not be overwritten.
        if (_life == Life::Creating) {
            _life = Life::Created;
        }
    }
}

void Component::Reconcile() {
    if (_life != Life::Created && _life != Life::Started) {
        return;
    }
    const bool active = IsActiveInHierarchy(_object);
    if (!active) {
        // Routines depend on the object alone; switching off just _enabled leaves them running.
        StopRoutines();
    }
    if (_running == (active && _enabled)) {
        return;
    }
    // Flipped before the hooks, so that a nested SetEnabled compares against the new state.
    _running = !_running;
    if (_running) {
        if (_life == Life::Created) {
            PerGame<Scene>().AwaitStart(this);
        }
        Guarded(this, [this] { OnEnabled(); });
    } else {
        for (Subscription& subscription : std::exchange(_whileEnabled, {})) {
            subscription.Cancel();
        }
        Guarded(this, [this] { OnDisabled(); });
    }
}

void Component::Start() {
    // A component disabled before its turn stays Created, and its next enabling queues it again.
    if (_life == Life::Created && _running) {
        _life = Life::Started;
        Guarded(this, [this] { OnStarted(); });
    }
}

void Component::Retire() {
    const Life before = std::exchange(_life, Life::Destroyed);
    // A component that never reached OnCreated gets no OnDestroyed.
    if (before == Life::Creating || before == Life::Created || before == Life::Started) {
        Guarded(this, [this] { OnDestroyed(); });
    }
    Bus::UnsubscribeAll(this);
}

KAVO_REGISTER(Component)

} // namespace kavo

#include "moc_Component.cpp"
