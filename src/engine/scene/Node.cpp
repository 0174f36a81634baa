/*
 * Keeps an active flag and a component list on items through QML's attached objects, and answers
 * questions about the tree from them. Of creates a Node on demand while Find just looks, so
 * queries leave plain items without one. Changing the flag or the parent ends in Scene::Reconcile.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

namespace kavo {
namespace {

Node* AttachedNode(const QQuickItem* item, bool create) {
    auto* object = const_cast<QQuickItem*>(item);
    return static_cast<Node*>(qmlAttachedPropertiesObject(object, QQmlPrivate::attachedPropertiesFunc<Node>(), create));
}

void CollectComponents(const QQuickItem* item, QList<Component*>& components) {
    if (const Node* node = Node::Find(item)) {
        components.append(node->components);
    }
    for (const QQuickItem* child : item->childItems()) {
        CollectComponents(child, components);
    }
}

} // namespace

Node& Node::Of(const QQuickItem* item) {
    return *AttachedNode(item, true);
}

Node* Node::Find(const QQuickItem* item) {
    return item ? AttachedNode(item, false) : nullptr;
}

void Node::SetActive(bool active) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item) {
        ReportFault(parent(), "only an item can be active or inactive");
        return;
    }
    if (_active == active) {
        return;
    }
    // Set before Scene::Reconcile, because IsActiveInHierarchy reads it.
    _active = active;
    item->setVisible(active);
    Scene::Reconcile(item);
    emit activeChanged();
}

void SetActive(QQuickItem* item, bool active) {
    Node::Of(item).SetActive(active);
}

bool IsActiveSelf(const QQuickItem* item) {
    const Node* node = Node::Find(item);
    // No Node means active, the flag's default.
    return !node || node->IsActive();
}

bool IsActiveInHierarchy(const QQuickItem* item) {
    const QQuickItem* root = Scene::Root();
    // Ends in false at the first inactive item, or when the parents run out without meeting the
    // root.
    for (; item && IsActiveSelf(item); item = item->parentItem()) {
        if (item == root) {
            return true;
        }
    }
    return false;
}

void SetParent(QQuickItem* item, QQuickItem* parent) {
    // setParent moves ownership, setParentItem the place in the visual tree; neither does the
    // other's work.
    item->setParent(parent);
    item->setParentItem(parent);
    Scene::Reconcile(item);
}

void SetSiblingIndex(QQuickItem* item, qsizetype index) {
    QList<QQuickItem*> others = item->parentItem()->childItems();
    others.removeOne(item);
    // The index counts siblings without the item: A moved to 2 among A, B, C, D goes before D,
    // giving B, C, A, D. A negative index counts as 0.
    if (index < others.size()) {
        item->stackBefore(others[std::max<qsizetype>(index, 0)]);
    } else if (!others.isEmpty()) {
        item->stackAfter(others.last());
    }
}

QList<Component*> ComponentsBelow(const QQuickItem* item) {
    QList<Component*> components;
    if (item) {
        CollectComponents(item, components);
    }
    return components;
}

KAVO_REGISTER(Node)

} // namespace kavo

#include "moc_Node.cpp"
