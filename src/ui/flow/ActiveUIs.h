#pragma once

#include "ui/flow/UIId.h"

#include <QList>

namespace kavo {

/// The ids of the open screens, each at most once. Every call to `Add` or `Remove` is announced on the bus.
class ActiveUIs {
public:
    static const QList<UIId>& UIs();
    static bool IsActive(UIId id) { return UIs().contains(id); }
    static void Add(UIId id);
    static void Remove(UIId id);

private:
    QList<UIId> _ids;
};

} // namespace kavo
