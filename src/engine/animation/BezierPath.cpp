/*
 * Computes points and headings on a cubic Bezier curve, and moves an object along one frame by
 * frame.
 */
#include "engine/animation/BezierPath.h"

#include "engine/time/Clock.h"
#include "engine/world/Camera.h"

#include <QtMath>

namespace kavo {

QPointF BezierPath::Start() const {
    return startPoint ? WorldPosition(startPoint) : start;
}

QPointF BezierPath::PointAt(double t) const {
    const double u = 1 - t;
    return u * u * u * Start() + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

qreal BezierPath::HeadingAt(double t) const {
    const double u = 1 - t;
    const QPointF tangent =
        u * u * (startControl - Start()) + 2 * u * t * (endControl - startControl) + t * t * (end - endControl);
    // The y is negated because an item's rotation turns clockwise: a tangent of (0, 1) gives -90
    // degrees.
    return qRadiansToDegrees(std::atan2(-tangent.y(), tangent.x()));
}

void PathWalker::OnCreated() {
    Each(FramePhase::Frame, &PathWalker::Walk);
}

void PathWalker::Walk() {
    if (!path) {
        return;
    }
    // Progress is the curve's parameter, not a share of its length, so the speed can vary. A
    // travel time of 0 arrives at once.
    progress = travelTime > 0 ? std::min(progress + Clock::DeltaTime() / travelTime, 1.0) : 1;
    SetWorldPosition(Object(), path->PointAt(progress));
    if (lookForward) {
        Object()->setRotation(path->HeadingAt(progress));
    }
}

KAVO_REGISTER(BezierPath, PathWalker)

} // namespace kavo

#include "moc_BezierPath.cpp"
