#pragma once

#include "engine/scene/Node.h"

#include <QRandomGenerator>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace kavo {

class SceneData;

/// How the components of one activation are put in order: by execution order, and among equals in tree order, or,
/// in a test mode, in an order drawn afresh at each activation.
class ComponentOrder {
public:
    void Shuffle(quint32 seed) { _shuffle.emplace(seed); }
    /// Drops the components that are gone.
    QList<QPointer<Component>> Sort(QList<QPointer<Component>> components);

private:
    std::optional<QRandomGenerator> _shuffle;
};

/// The parts of a frame, in the order in which they run.
enum class FramePhase { FixedStep, Frame, AfterFrame };

/// The tree of scene objects, and the one place that calls their components.
class Scene {
public:
    static constexpr QSizeF DesignSize{1280, 720};

    Scene();
    ~Scene();
    Q_DISABLE_COPY_MOVE(Scene)

    /// The canvas: at least `DesignSize`, and larger in one direction when the window has another shape.
    static QQuickItem* Root();
    /// Scales the canvas to fill a window's content item, now and whenever that is resized.
    static void ShowIn(QQuickItem* viewport);

    /// Makes an instance of a template under `parent`. Null, with a fault, when the template does not load.
    static QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, bool active = true);
    /// The same for the QML file of that name, which is compiled only now.
    static QQuickItem* Instantiate(const QString& typeName, QQuickItem* parent, bool active = true);
    /// Makes an empty scene object.
    static QQuickItem* CreateObject(const QString& name, QQuickItem* parent);

    /// Adds a component from code; `configure` sets its fields before it is created.
    template <class T>
    static T* AddComponent(QQuickItem* object, const std::function<void(T&)>& configure = {}) {
        auto* component = new T;
        component->setParent(object);
        if (configure) {
            configure(*component);
        }
        Attach(component, object);
        return component;
    }

    /// Disables and retires the object's components now; the memory goes at the end of the frame.
    static void Destroy(QQuickItem* object);
    static void Destroy(Component* component);

    /// Brings the components on and below an object into the state that their activity calls for.
    static void Reconcile(QQuickItem* object);

private:
    friend class Component;
    friend class Game;
    friend class SceneData;

    struct FrameWork {
        QPointer<Component> owner;
        std::function<void()> work;
    };

    static void Attach(Component* component, QQuickItem* object);
    static void AddFrameWork(FramePhase phase, Component* owner, std::function<void()> work);
    static void Reconcile(const QList<Component*>& components);

    void AwaitAdoption(SceneData* object);
    void AwaitStart(Component* component);
    QList<Component*> AdoptFrom(qsizetype first);
    void StartNewComponents();
    void RunPhase(FramePhase phase);
    void DeleteDestroyed();
    void Clear();

    std::unique_ptr<QQuickItem> _root;
    QList<QPointer<SceneData>> _unadopted;
    QList<QPointer<Component>> _unstarted;
    std::array<QList<FrameWork>, 3> _frameWork;
    QList<QPointer<QObject>> _destroyed;
};

} // namespace kavo
