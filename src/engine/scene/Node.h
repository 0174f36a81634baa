#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QPointer>
#include <QQuickItem>
#endif

namespace kavo {

class Component;

/// What makes an item a scene object: its active flag and the components that sit on it.
/// Scenes reach it as the attached `Node.active`; the item's `visible` follows.
class Node : public QObject {
    KAVO_COMPONENT
    QML_UNCREATABLE("Node is attached to items")
    QML_ATTACHED(Node)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    static Node* qmlAttachedProperties(QObject* object) { return new Node(object); }
    static Node& Of(const QQuickItem* item);
    /// Null for an item that has no component and was never deactivated.
    static Node* Find(const QQuickItem* item);

    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// In the order in which the scene writes them.
    QList<Component*> components;

signals:
    void activeChanged();

private:
    explicit Node(QObject* item) : QObject(item) {}

    bool _active = true;
};

/// Shows or hides an object, and enables or disables the components on and below it.
void SetActive(QQuickItem* item, bool active);
bool IsActiveSelf(const QQuickItem* item);
/// Whether the object is in the scene, and it and all objects around it are active.
bool IsActiveInHierarchy(const QQuickItem* item);

/// Moves an object under another, which owns it from then on.
void SetParent(QQuickItem* item, QQuickItem* parent);
/// Later siblings are drawn above earlier ones of the same `z`.
void SetSiblingIndex(QQuickItem* item, qsizetype index);

/// The components on and below an object, active or not, in tree order.
QList<Component*> ComponentsBelow(const QQuickItem* item);

/// The first of the components that is a `T`, which may be any class or interface.
template <class T>
T* FirstOfType(const QList<Component*>& components) {
    for (Component* component : components) {
        if (T* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* FindComponent(const QQuickItem* item) {
    const Node* node = Node::Find(item);
    return node ? FirstOfType<T>(node->components) : nullptr;
}

template <class T>
T* FindComponentBelow(const QQuickItem* item) {
    return FirstOfType<T>(ComponentsBelow(item));
}

template <class T>
T* FindComponentAbove(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* found = FindComponent<T>(item)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
QList<T*> FindComponentsBelow(const QQuickItem* item) {
    QList<T*> found;
    for (Component* component : ComponentsBelow(item)) {
        if (T* match = dynamic_cast<T*>(component)) {
            found.append(match);
        }
    }
    return found;
}

} // namespace kavo
