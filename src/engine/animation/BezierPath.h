#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// A cubic Bezier curve through the world, in units.
class BezierPath : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QPointF, start)
    /// Where set, the curve starts wherever this item stands, and `start` is not read.
    KAVO_OPTIONAL_REF(QQuickItem, startPoint)
    KAVO_FIELD(QPointF, startControl)
    KAVO_FIELD(QPointF, endControl)
    KAVO_FIELD(QPointF, end)

public:
    /// `t` runs from 0 at the start to 1 at the end.
    QPointF PointAt(double t) const;
    /// The direction of travel, as an item's `rotation`.
    qreal HeadingAt(double t) const;

private:
    QPointF Start() const;
};

/// While enabled, carries its object along a path and stops at the end.
class PathWalker : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(BezierPath, path)
    KAVO_FIELD(double, travelTime, 1)
    /// Turns the object so that its right-hand side points along the path.
    KAVO_FIELD(bool, lookForward, true)
    /// How far it has come, from 0 to 1.
    KAVO_FIELD(double, progress)

private:
    void OnCreated() override;
    void Walk();
};

} // namespace kavo
