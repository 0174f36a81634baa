#pragma once

#include "engine/tween/Tween.h"

#include <QColor>
#include <QPointF>

class QQuickItem;

namespace kavo {

class Camera;
class Graphic;
class Picture;

/// The usual tweens. Each starts from the value that it finds when it begins to play, and lasts `seconds`.
namespace Tweens {

/// Local positions are an item's `x` and `y`: design pixels, with y downward.
Tween Move(QQuickItem* item, QPointF to, double seconds);
Tween MoveX(QQuickItem* item, qreal to, double seconds);
Tween MoveY(QQuickItem* item, qreal to, double seconds);

/// The same for slow ambient motion: the item steps from one whole pixel of the screen to the next, so that it is
/// drawn again only when the step shows.
Tween DriftX(QQuickItem* item, qreal to, double seconds);
Tween DriftY(QQuickItem* item, qreal to, double seconds);

/// World positions are in units, with y upward.
Tween MoveInWorld(QQuickItem* item, QPointF to, double seconds);
Tween MoveInWorldX(QQuickItem* item, qreal to, double seconds);
Tween MoveInWorldY(QQuickItem* item, qreal to, double seconds);

Tween Scale(QQuickItem* item, qreal to, double seconds);
Tween Rotate(QQuickItem* item, qreal degrees, double seconds);
Tween Fade(QQuickItem* item, qreal opacity, double seconds);
Tween Color(Graphic* graphic, const QColor& to, double seconds);
Tween Fill(Picture* picture, qreal to, double seconds);

/// Jolts an item up to `strength` pixels from its place, `vibrato` times a second and ever more weakly, and ends where
/// it began. Each jolt turns back by 180 degrees, give or take `randomness`.
Tween Shake(QQuickItem* item, double seconds, qreal strength, int vibrato = 10, qreal randomness = 90);

Tween MoveCamera(Camera* camera, QPointF to, double seconds);
Tween CameraSize(Camera* camera, qreal to, double seconds);

/// Any number; it ends with `owner`.
Tween Value(const QObject* owner, qreal from, qreal to, double seconds, std::function<void(qreal)> set);

} // namespace Tweens
} // namespace kavo
