#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QQuickItem>
#endif

namespace kavo {

/// The orthographic view of the world. World positions are in units, with y upward and the origin mid-screen.
class Camera : public QQuickItem {
    KAVO_COMPONENT
    /// The world position at the centre of the screen.
    KAVO_STATE(QPointF, viewCenter, ViewCenter)
    /// Half the height of the design canvas, in units: a smaller size zooms in.
    KAVO_STATE(qreal, orthographicSize, OrthographicSize, NeutralSize)

public:
    /// At this size a `World` is drawn one design pixel to one.
    static constexpr qreal NeutralSize = 5;
    static constexpr qreal PixelsPerUnit = 72;

    explicit Camera(QQuickItem* parent = nullptr);

    /// The scene's first camera; one is made when the scene has none.
    static Camera* Main();

    qreal Zoom() const { return NeutralSize / std::max(_orthographicSize, 0.01); }
    QPointF WorldToCanvas(QPointF position) const;
    QPointF CanvasToWorld(QPointF point) const;

signals:
    /// The camera moved or zoomed, or the canvas was resized.
    void viewChanged();
};

/// Where an object's origin (its `x`, `y`) is in the world.
QPointF WorldPosition(const QQuickItem* object);
void SetWorldPosition(QQuickItem* object, QPointF position);

} // namespace kavo
