/*
 * Keeps the tree of scene objects and carries their components from creation to deletion. QML
 * objects queue up as they complete, `AdoptFrom` takes them off that queue, and reconciling then
 * creates those that are active. `StartNewComponents` starts what is waiting, and `RunPhase` calls
 * the registered work. `Destroy` retires components at once but leaves the deletion to
 * `DeleteDestroyed`. Callbacks may create or destroy objects in mid-loop, so the lists hold
 * guarded pointers and are copied or emptied before they are walked.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/QmlHost.h"

#include <QQmlContext>

namespace kavo {
namespace {

/// Guarded, because a callback may destroy components that are still to be called.
QList<QPointer<Component>> InExecutionOrder(QList<QPointer<Component>> components) {
    return PerGame<ComponentOrder>().Sort(std::move(components));
}

} // namespace

QList<QPointer<Component>> ComponentOrder::Sort(QList<QPointer<Component>> components) {
    // Nulls go first, because the comparison below dereferences both sides.
    components.removeAll(nullptr);
    if (_shuffle) {
        // Shuffling before a stable sort changes the order among equals alone: with orders 0, 0
        // and 5, the first two may swap while the third stays last.
        std::shuffle(components.begin(), components.end(), *_shuffle);
    }
    std::stable_sort(components.begin(), components.end(),
                     [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    return components;
}

Scene::Scene() {
    QmlHost::Instance();
    _root = std::make_unique<QQuickItem>();
    _root->setSize(DesignSize);
    _root->setTransformOrigin(QQuickItem::TopLeft);
}

Scene::~Scene() = default;

QQuickItem* Scene::Root() {
    return PerGame<Scene>()._root.get();
}

void Scene::ShowIn(QQuickItem* viewport) {
    QQuickItem* root = Root();
    const auto fit = [root, viewport] {
        // An empty viewport would give a scale of 0, by which the next step divides.
        if (!viewport->size().isEmpty()) {
            // The tighter direction sets the scale, and the other gains room: 1920x1200 gives
            // min(1.5, 1.67) = 1.5 and a canvas of 1280x800.
            root->setScale(std::min(viewport->width() / DesignSize.width(), viewport->height() / DesignSize.height()));
            root->setSize(viewport->size() / root->scale());
        }
    };
    root->setParentItem(viewport);
    QObject::connect(viewport, &QQuickItem::widthChanged, root, fit);
    QObject::connect(viewport, &QQuickItem::heightChanged, root, fit);
    fit();
}

QQuickItem* Scene::Instantiate(QQmlComponent* source, QQuickItem* parent, bool active) {
    if (!source) {
        return nullptr;
    }
    auto& scene = PerGame<Scene>();
    // Marks where this call's objects begin in the queue, so that entries already waiting are left
    // to whoever queued them.
    const qsizetype firstNew = scene._unadopted.size();
    QQmlContext* context = source->creationContext();
    std::unique_ptr<QObject> created(
        source->isReady() ? source->beginCreate(context ? context : source->engine()->rootContext()) : nullptr);
    auto* object = qobject_cast<QQuickItem*>(created.get());
    if (object) {
        // Before completion, so that bindings to the parent hold from their first evaluation.
        object->setParentItem(parent);
    }
    // Completion must follow a successful `beginCreate`, even when the root turns out not to be an
    // item. It is also what puts the new objects into `_unadopted`.
    if (created) {
        source->completeCreate();
    }
    // On failure `created` deletes the instance, and its queued entries become null pointers that
    // `AdoptFrom` skips.
    if (!object || source->isError()) {
        const QString problem = source->isError() ? source->errorString() : "its root is not an item";
        ReportFault(nullptr, QString("Cannot instantiate %1: %2").arg(source->url().toString(), problem));
        return nullptr;
    }
    // Ownership passes to the QObject parent here; the visual parent set above does not own the
    // item.
    created.release()->setParent(parent);
    // The object is inactive while its parts are adopted, and gets the requested state once all of
    // them have been.
    SetActive(object, false);
    scene.AdoptFrom(firstNew);
    SetActive(object, active);
    return object;
}

QQuickItem* Scene::Instantiate(const QString& typeName, QQuickItem* parent, bool active) {
    return Instantiate(QmlHost::Instance().FindTemplate(typeName), parent, active);
}

QQuickItem* Scene::CreateObject(const QString& name, QQuickItem* parent) {
    auto* object = new QQuickItem(parent);
    object->setObjectName(name);
    return object;
}

void Scene::Attach(Component* component, QQuickItem* object) {
    component->AttachTo(object);
    // A component made in code gets no QML completion and so is not queued; it is adopted
    // directly, once it is attached.
    component->Adopt();
    Reconcile({component});
}

void Scene::Destroy(QQuickItem* object) {
    SetActive(object, false);
    const QList<Component*> below = ComponentsBelow(object);
    // The list is fixed before the first call, and a component that an earlier `Retire` deleted
    // shows up as null.
    for (const auto& component : InExecutionOrder({below.begin(), below.end()})) {
        if (component) {
            component->Retire();
        }
    }
    PerGame<Scene>()._destroyed.append(object);
}

void Scene::Destroy(Component* component) {
    component->SetEnabled(false);
    component->StopRoutines();
    component->Retire();
    PerGame<Scene>()._destroyed.append(component);
}

void Scene::Reconcile(QQuickItem* object) {
    Reconcile(ComponentsBelow(object));
}

// Works in two passes, so that all active components are created before the first one is
// reconciled and may call on its neighbours.
void Scene::Reconcile(const QList<Component*>& components) {
    const auto ordered = InExecutionOrder({components.begin(), components.end()});
    for (const auto& component : ordered) {
        if (component) {
            component->CreateIfActive();
        }
    }
    for (const auto& component : ordered) {
        if (component) {
            component->Reconcile();
        }
    }
}

void Scene::AddFrameWork(FramePhase phase, Component* owner, std::function<void()> work) {
    auto& list = PerGame<Scene>()._frameWork[static_cast<size_t>(phase)];
    // Inserts before the first entry of a higher order, so equals keep the order in which they
    // were added: with 0, 0, 10 present, a new 0 lands third. Entries whose owner is gone are
    // passed over.
    const auto later = std::ranges::find_if(list, [&](const FrameWork& other) {
        return other.owner && other.owner->ExecutionOrder() > owner->ExecutionOrder();
    });
    list.insert(later, {owner, std::move(work)});
}

void Scene::AwaitAdoption(SceneData* object) {
    _unadopted.append(object);
}

void Scene::AwaitStart(Component* component) {
    _unstarted.append(component);
}

QList<Component*> Scene::AdoptFrom(qsizetype first) {
    auto objects = _unadopted.mid(first);
    // Cut off before anything is adopted, so that an `Instantiate` made during `Adopt` finds its
    // own objects at the end of the queue.
    _unadopted.resize(first);
    QList<Component*> components;
    // QML completes its objects last to first.
    std::ranges::reverse(objects);
    for (const auto& object : std::as_const(objects)) {
        if (object) {
            object->Adopt();
            // Data assets are adopted as well, but the result lists components alone.
            if (auto* component = qobject_cast<Component*>(object)) {
                components.append(component);
            }
        }
    }
    return components;
}

void Scene::StartNewComponents() {
    if (!_unadopted.isEmpty()) {
        // These were made by a Repeater or a Loader, not by Instantiate.
        Reconcile(AdoptFrom(0));
    }
    // A `Start` may bring in further components. The exchange empties the queue first, so these
    // collect for the next round, and the loop ends after a round that adds none.
    while (!_unstarted.isEmpty()) {
        for (const auto& component : InExecutionOrder(std::exchange(_unstarted, {}))) {
            if (component) {
                component->Start();
            }
        }
    }
}

void Scene::RunPhase(FramePhase phase) {
    // Work added by a callback goes into the member list and waits for the next run of this phase.
    const auto snapshot = _frameWork[static_cast<size_t>(phase)];
    for (const FrameWork& entry : snapshot) {
        // Tested just before each call, since earlier work in the same phase may have disabled or
        // destroyed the owner.
        if (entry.owner && entry.owner->IsActiveAndEnabled()) {
            Guarded(entry.owner, entry.work);
        }
    }
}

void Scene::DeleteDestroyed() {
    if (_destroyed.isEmpty()) {
        return;
    }
    for (const auto& object : std::exchange(_destroyed, {})) {
        // Null when the object was deleted along with its parent or was listed twice; deleting
        // null does nothing.
        delete object.data();
    }
    // Runs after the deletions, which are what turn the owners null.
    for (auto& list : _frameWork) {
        list.removeIf([](const FrameWork& entry) { return !entry.owner; });
    }
}

void Scene::Clear() {
    // The end of the run calls nobody back: a component could not tell which of its neighbours are already gone.
    for (Component* component : ComponentsBelow(_root.get())) {
        component->_life = Component::Life::Destroyed;
        component->_running = false;
    }
    // Each deletion takes the child out of the list, so the list is read anew each time.
    while (!_root->children().isEmpty()) {
        delete _root->children().constLast();
    }
}

} // namespace kavo
