#pragma once

#include "engine/scene/SceneData.h"

#ifndef Q_MOC_RUN
#include "engine/bus/Bus.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#endif

namespace kavo {

/// One narrow job done for the scene object in whose braces it is written.
/// Wherever a handler is taken, a lambda or a member function (`&Self::Refresh`) will do.
class Component : public SceneData {
    KAVO_BASE
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    ~Component() override;

    /// The scene object that the component sits on.
    QQuickItem* Object() const { return _object; }

    /// The component's own switch; it runs only while this is on and its object is active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Within one activation, lower orders are called first; equal ones in tree order.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs a routine until it ends or the object is deactivated. On an inactive object nothing runs.
    Job StartRoutine(Routine routine);
    void StopRoutines();

signals:
    void enabledChanged();

protected:
    /// At the object's first activation, before any component of that activation is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, after the first enabling and before the next frame is drawn.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// When a created component's object is destroyed in play; not at the end of the run.
    virtual void OnDestroyed() {}

    /// Hears an event for the rest of the component's life, active or not. Call it in `OnCreated`.
    template <class Handler>
    Subscription Listen(const QString& event, Handler handler) {
        return Bus::Subscribe(event, this, Bind(handler));
    }

    /// Hears an event until the component is next disabled. Call it in `OnEnabled`.
    template <class Handler>
    Subscription ListenWhileEnabled(const QString& event, Handler handler) {
        return CancelWhenDisabled(Listen(event, handler));
    }

    /// Hears a widget's signal for the rest of the component's life. Call it in `OnCreated`.
    /// The handler takes the signal's arguments or none.
    template <class Sender, class Base, class... Arguments, class Handler>
    void On(Sender* sender, void (Base::*signal)(Arguments...), Handler handler) {
        QObject::connect(sender, signal, this, [this, bound = Bind(handler)](Arguments... arguments) {
            Guarded(this, [&] {
                if constexpr (std::is_invocable_v<decltype(bound), Arguments...>) {
                    bound(arguments...);
                } else {
                    bound();
                }
            });
        });
    }

    /// Asks for work at every frame in which the component is enabled. Call it in `OnCreated`.
    template <class Handler>
    void Each(FramePhase phase, Handler handler) {
        Scene::AddFrameWork(phase, this, Bind(handler));
    }

    /// Calls back once, later, also when the object has been deactivated by then.
    template <class Handler>
    Job After(double seconds, Handler handler) {
        return Scheduler::After(this, seconds, Bind(handler));
    }

    /// The widget that the component sits on, or a component beside it. Null when neither is a `T`.
    template <class T>
    T* Own() const {
        T* widget = dynamic_cast<T*>(_object);
        return widget ? widget : FindComponent<T>(_object);
    }

    void componentComplete() override;

private:
    friend class Scene;

    template <class Handler>
    static Handler Bind(Handler handler) requires(!std::is_member_function_pointer_v<Handler>) {
        return handler;
    }

    template <class Method, class Self>
    auto Bind(Method Self::*method) {
        return std::bind_front(method, dynamic_cast<Self*>(this));
    }

    Subscription CancelWhenDisabled(Subscription subscription);
    void AttachTo(QQuickItem* object);
    QObject* FindDefault(const QMetaObject& type) const override;
    void Adopt() override;
    void CreateIfActive();
    void Reconcile();
    void Start();
    void Retire();

    enum class Life { Loading, Broken, Adopted, Creating, Created, Started, Destroyed };

    QQuickItem* _object = nullptr;
    QPointer<Node> _node;
    Life _life = Life::Loading;
    bool _enabled = true;
    bool _running = false;
    QList<Subscription> _whileEnabled;
    QList<Job> _routines;
};

} // namespace kavo
