#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QQuickItem>
#endif

namespace kavo {

/// Catches the mouse or a finger, and so keeps it from whatever lies below. Points are on the canvas.
class PointerArea : public QQuickItem {
    KAVO_COMPONENT
    KAVO_STATE(bool, pressed, Pressed)
    /// A smaller item still answers within a square of this size around its centre.
    KAVO_FIELD(qreal, minimumTouchSize)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    bool contains(const QPointF& point) const override;

    /// Whether a tap of the player's is being handled, so that what it sends is known for the player's doing.
    static bool IsTapping() { return _tapping; }

signals:
    void pointerEntered();
    void pointerExited();
    void pointerDown(QPointF point);
    void dragged(QPointF point);
    /// Also when a list takes the pointer over to scroll.
    void pointerUp();
    /// After `pointerUp`, when the pointer was released over the area.
    void clicked();

protected:
    /// `travel` is how far the pointer has come since it was pressed.
    virtual bool AcceptsClick(qreal /*travel*/) const { return true; }

    static QPointF CanvasPoint(const QPointerEvent& event);

    static inline bool _tapping = false;

    void mousePressEvent(QMouseEvent* event) override;

private:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

    QPointF _pressPoint;
};

/// A tappable thing in the world. A drag that starts on it moves the camera and is no tap.
class Collider : public PointerArea {
    KAVO_COMPONENT

private:
    bool AcceptsClick(qreal travel) const override;
};

/// Reports presses and drags that start on it, and lets them through to whatever lies below.
class DragSurface : public PointerArea {
    KAVO_COMPONENT

public:
    explicit DragSurface(QQuickItem* parent = nullptr);

private:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kavo
