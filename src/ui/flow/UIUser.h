#pragma once

#include "engine/scene/Component.h"
#include "ui/flow/UIId.h"

namespace kavo {

/// Names the screens that open and close together with its own. They must not lead back to it.
class UIUser : public Component {
    KAVO_COMPONENT
    /// Members of `UIId`.
    KAVO_FIELD(QList<int>, targets)
};

/// A used screen and how it is shown.
struct UIUserSetting {
    UIId id{};
    bool haveAnimation = false;
};

/// A place for counting a screen's users. Screens close with any of their users, so nothing is counted.
struct UIUserRegister {
    static inline const QMap<UIId, QList<UIUser*>> UIUsers;

    static void RegisteredUseUI(UIUser* /*user*/) {}
    static void UnRegisteredUseUI(UIUser* /*user*/) {}
};

} // namespace kavo
