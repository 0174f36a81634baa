#pragma once

#include "engine/scene/Component.h"

namespace kavo::Dovrel::UIFramework::Member {

KAVO_ENUM(Classification, Window = 0, Popup = 100, Panel = 200, Widget = 300, Unknown = 1000)
KAVO_ENUM(Layer, BelowAll = 0, NormalWindow = 100, NormalPanel = 110, PriorityWindow = 200, PriorityPanel = 210,
          NormalPopup = 300, PriorityPopup = 310, AboveAll = 1000)

/// Where a member is meant to be drawn. The frames decide where it is.
class LayerConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(Layer, layer)
    KAVO_FIELD(int, sortOrder)
};

/// A classified part of the interface. It predates the screen flow, which is what new screens should rely on.
class UIMember : public Component {
    KAVO_BASE
    KAVO_FIELD(Classification, classification, Classification::Popup)
    KAVO_OPTIONAL_REF(LayerConfig, layerConfig)
    KAVO_FIELD(bool, isActiveOnAwake, true)

protected:
    virtual void OtherActionOnAwake() {}

private:
    void OnCreated() final;
};

} // namespace kavo::Dovrel::UIFramework::Member

namespace kavo {
using Dovrel::UIFramework::Member::Classification;
} // namespace kavo
