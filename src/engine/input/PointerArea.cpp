/*
 * Turns Qt's mouse, touch and hover events into signals, with points on the canvas. A press
 * records its point, a release or a lost grab ends it once, and a click follows if the release is
 * over the area and the subclass accepts the distance travelled. A drag surface declines the press
 * and follows the pointer through a filter on its window instead.
 */
#include "engine/input/PointerArea.h"

#include "engine/scene/Scene.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

namespace kavo {

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
    // Qt turns a touch into mouse events for an item that takes no touch events.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

bool PointerArea::contains(const QPointF& point) const {
    // An item of 20 by 60 with a minimum of 44 answers within 44 by 60, around the same centre.
    QRectF area({}, size().expandedTo({minimumTouchSize, minimumTouchSize}));
    area.moveCenter(boundingRect().center());
    return area.contains(point);
}

QPointF PointerArea::CanvasPoint(const QPointerEvent& event) {
    return Scene::Root()->mapFromScene(event.points().first().scenePosition());
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    _pressPoint = CanvasPoint(*event);
    SetPressed(true);
    emit pointerDown(_pressPoint);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    emit dragged(CanvasPoint(*event));
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool isClick = _pressed && contains(event->position());
    // Clears the pressed state, so isClick has to be worked out before it. It also puts pointerUp
    // before clicked, and a later ungrab for the same press emits nothing more.
    mouseUngrabEvent();
    if (isClick && AcceptsClick(QLineF(_pressPoint, CanvasPoint(*event)).length())) {
        const QScopedValueRollback tapping(_tapping, true);
        emit clicked();
    }
}

void PointerArea::mouseUngrabEvent() {
    if (_pressed) {
        SetPressed(false);
        emit pointerUp();
    }
}

void PointerArea::hoverEnterEvent(QHoverEvent* /*event*/) {
    emit pointerEntered();
}

void PointerArea::hoverLeaveEvent(QHoverEvent* /*event*/) {
    emit pointerExited();
}

bool Collider::AcceptsClick(qreal travel) const {
    constexpr qreal LongestTap = 24;
    return travel <= LongestTap;
}

DragSurface::DragSurface(QQuickItem* parent) : PointerArea(parent) {
    setAcceptHoverEvents(false);
}

void DragSurface::mousePressEvent(QMouseEvent* event) {
    PointerArea::mousePressEvent(event);
    // Having declined the press, the surface gets no more of it, so it watches the window until the release.
    event->ignore();
    window()->installEventFilter(this);
}

bool DragSurface::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd || type == QEvent::TouchCancel) {
        watched->removeEventFilter(this);
        SetPressed(false);
        emit pointerUp();
    } else if ((type == QEvent::MouseMove || type == QEvent::TouchUpdate) && isVisible()) {
        // Mouse and touch events are both pointer events, so one cast serves.
        emit dragged(CanvasPoint(*static_cast<QPointerEvent*>(event)));
    }
    // Not consumed, so the window still delivers the event as usual.
    return false;
}

KAVO_REGISTER(PointerArea, Collider, DragSurface)

} // namespace kavo

#include "moc_PointerArea.cpp"
