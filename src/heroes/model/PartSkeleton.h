#pragma once

#include "engine/animation/Rig.h"
#include "engine/graphics/Picture.h"

namespace kavo {

/// One animated body part: its drawing, and the rig that moves it. Both run only while its object is active.
class OptimizedSkeletonAnimationModel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, meshRenderer)
    KAVO_REF(Rig, skeletonAnimation)
};

/// Marks the point of a hero from which projectiles start.
class HandPartModel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, handTransform)
};

/// Raises its object in the drawing order for as long as it is enabled.
class MeshRendererReorder : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isReorderOnDisable, true)

    void Reorder(qreal order) { Object()->setZ(order); }
    void AddOrder(int order) { Reorder(_initialOrder + order); }

private:
    void OnCreated() override { _initialOrder = Object()->z(); }
    void OnDisabled() override;

    qreal _initialOrder = 0;
};

/// Holds the scale that its object follows, and puts the first one back whenever it is enabled or disabled.
class Rescaler : public Component {
    KAVO_COMPONENT
    KAVO_STATE(QPointF, localScale, LocalScale, 1, 1)

    void Rescale(qreal x, qreal y) { SetLocalScale({x, y}); }

private:
    void OnCreated() override { _initialScale = _localScale; }
    void OnEnabled() override { SetLocalScale(_initialScale); }
    void OnDisabled() override { SetLocalScale(_initialScale); }

    QPointF _initialScale;
};

} // namespace kavo
