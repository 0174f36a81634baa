#pragma once

#include "engine/scene/Component.h"

namespace kavo::DV::UI {

KAVO_ENUM(UIMemberDefaultType, Window, Panel, Popup, Widget)

/// The oldest form of a member, which only shows and hides its object.
class UIMember : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LegacyUIMember)

public:
    KAVO_FIELD(UIMemberDefaultType, type)
    KAVO_STATE(int, idIndex, IDIndex)

    UIMemberDefaultType Type() const { return type; }
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    void SetActive(bool active) { kavo::SetActive(Object(), active); }
    /// Destroys the component and leaves its object.
    void Recall() { Scene::Destroy(this); }
};

/// Marks an object as a screen.
class ScreenDefine : public Component {
    KAVO_COMPONENT
};

} // namespace kavo::DV::UI
