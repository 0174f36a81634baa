/*
 * Builds tweens that read a property of an item, graphic or camera and write a mix of that value
 * and the goal. Most go through `Change`, which takes the start value at the first applied
 * progress, so a delayed tween starts from what it finds after its delay. The drifts do the same
 * but write less often and on whole pixels. `Shake` follows a path laid out beforehand, and
 * `Value` is given its start.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/world/Camera.h"

#include <QLineF>
#include <QQuickWindow>

namespace kavo::Tweens {
namespace {

// Progress is not bounded here: beyond 1 the result goes past `to`, which overshooting eases and
// incremental loops rely on.
qreal Mix(qreal from, qreal to, double progress) {
    return std::lerp(from, to, progress);
}

QPointF Mix(QPointF from, QPointF to, double progress) {
    return {Mix(from.x(), to.x(), progress), Mix(from.y(), to.y(), progress)};
}

QColor Mix(const QColor& from, const QColor& to, double progress) {
    const auto channel = [&](int (QColor::*get)() const) {
        // Progress may lie outside 0 to 1, and a channel must not: from 100 to 200 at 1.6 is 260,
        // which is held to 255.
        return std::clamp(qRound(Mix((from.*get)(), (to.*get)(), progress)), 0, 255);
    };
    return {channel(&QColor::red), channel(&QColor::green), channel(&QColor::blue), channel(&QColor::alpha)};
}

/// The nearest length that is a whole number of the screen's pixels.
qreal OnWholePixels(const QQuickItem* item, qreal length) {
    // With a root scale of 1.5 and a device pixel ratio of 2, a length of 1 covers 3 pixels, so
    // 10.4 becomes 31 pixels, or about 10.33. A scale of 0 leaves the length as it is rather than
    // dividing by 0.
    const qreal pixelsPerLength =
        Scene::Root()->scale() * (item->window() ? item->window()->effectiveDevicePixelRatio() : 1);
    return pixelsPerLength > 0 ? std::round(length * pixelsPerLength) / pixelsPerLength : length;
}

// The lambda is mutable because it keeps the start value between frames, and looping tweens go on
// using the one read first. It may hold a bare `target` because the tween is not applied once its
// target is destroyed.
template <class Target, class T, class Get, class Set>
Tween Change(Target* target, T to, double seconds, Get get, Set set) {
    return {target, seconds, [=, from = std::optional<T>()](double progress) mutable {
                if (!from) {
                    from = std::invoke(get, target);
                }
                std::invoke(set, target, Mix(*from, to, progress));
            }};
}

} // namespace

Tween Move(QQuickItem* item, QPointF to, double seconds) {
    return Change(item, to, seconds, &QQuickItem::position, &QQuickItem::setPosition);
}

Tween MoveX(QQuickItem* item, qreal to, double seconds) {
    return Change(item, to, seconds, &QQuickItem::x, &QQuickItem::setX);
}

Tween MoveY(QQuickItem* item, qreal to, double seconds) {
    return Change(item, to, seconds, &QQuickItem::y, &QQuickItem::setY);
}

Tween DriftX(QQuickItem* item, qreal to, double seconds) {
    // The start is read even in a frame that draws nothing. A progress of 1 or more is written in
    // any frame, so that a drift ending between two pace steps still reaches the pixel nearest to
    // `to`.
    return {item, seconds, [=, from = std::optional<qreal>()](double progress) mutable {
                if (!from) {
                    from = item->x();
                }
                if (progress >= 1 || Clock::IsPaceStep(Clock::AmbientPace)) {
                    item->setX(OnWholePixels(item, Mix(*from, to, progress)));
                }
            }};
}

Tween DriftY(QQuickItem* item, qreal to, double seconds) {
    return {item, seconds, [=, from = std::optional<qreal>()](double progress) mutable {
                if (!from) {
                    from = item->y();
                }
                if (progress >= 1 || Clock::IsPaceStep(Clock::AmbientPace)) {
                    item->setY(OnWholePixels(item, Mix(*from, to, progress)));
                }
            }};
}

Tween MoveInWorld(QQuickItem* item, QPointF to, double seconds) {
    return Change(item, to, seconds, &WorldPosition, &SetWorldPosition);
}

// Writes back the y that the item has in that frame, so a tween of the world y can run at the same
// time. `MoveInWorld` sets both and would override it.
Tween MoveInWorldX(QQuickItem* item, qreal to, double seconds) {
    const auto get = [](QQuickItem* moved) { return WorldPosition(moved).x(); };
    const auto set = [](QQuickItem* moved, qreal x) { SetWorldPosition(moved, {x, WorldPosition(moved).y()}); };
    return Change(item, to, seconds, get, set);
}

Tween MoveInWorldY(QQuickItem* item, qreal to, double seconds) {
    const auto get = [](QQuickItem* moved) { return WorldPosition(moved).y(); };
    const auto set = [](QQuickItem* moved, qreal y) { SetWorldPosition(moved, {WorldPosition(moved).x(), y}); };
    return Change(item, to, seconds, get, set);
}

Tween Scale(QQuickItem* item, qreal to, double seconds) {
    return Change(item, to, seconds, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween Rotate(QQuickItem* item, qreal degrees, double seconds) {
    return Change(item, degrees, seconds, &QQuickItem::rotation, &QQuickItem::setRotation);
}

Tween Fade(QQuickItem* item, qreal opacity, double seconds) {
    return Change(item, opacity, seconds, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween Color(Graphic* graphic, const QColor& to, double seconds) {
    return Change(graphic, to, seconds, &Graphic::Color, &Graphic::SetColor);
}

Tween Fill(Picture* picture, qreal to, double seconds) {
    return Change(picture, to, seconds, &Picture::FillAmount, &Picture::SetFillAmount);
}

Tween Shake(QQuickItem* item, double seconds, qreal strength, int vibrato, qreal randomness) {
    // At least two jolts, however short the shake. With `vibrato` 10 and half a second there are
    // 5, and a strength of 20 gives them lengths of 20, 16, 12, 8 and 4.
    const int jolts = std::max(qRound(vibrato * seconds), 2);
    // The path is fixed around the item's place at the time of the call. It holds that place, one
    // point for each jolt and the place again, which makes `jolts + 1` legs.
    QList<QPointF> path{item->position()};
    qreal angle = Random::Between(0, 360);
    for (int i = 0; i < jolts; ++i) {
        path.append(path.first() + QLineF::fromPolar(strength * (jolts - i) / jolts, angle).p2());
        angle += 180 + Random::Between(-randomness, randomness);
    }
    path.append(item->position());

    const auto follow = [item, path, jolts](double progress) {
        // The clamp keeps the index within the path if the ease is changed to one that overshoots.
        // With 5 jolts, progress 0.5 gives 3, the third jolt exactly.
        const double along = std::clamp(progress, 0.0, 1.0) * (jolts + 1);
        // At progress 1 `along` is `jolts + 1`, and a leg of that number would read past the path.
        // The last leg is taken instead, with a share of 1, which is its end.
        const int leg = std::min(static_cast<int>(along), jolts);
        item->setPosition(Mix(path[leg], path[leg + 1], along - leg));
    };
    // Linear, so that each leg takes the same time; the default ease would rush the first jolts.
    return Tween(item, seconds, follow).SetEase(Ease::Linear);
}

Tween MoveCamera(Camera* camera, QPointF to, double seconds) {
    return Change(camera, to, seconds, &Camera::ViewCenter, &Camera::SetViewCenter);
}

Tween CameraSize(Camera* camera, qreal to, double seconds) {
    return Change(camera, to, seconds, &Camera::OrthographicSize, &Camera::SetOrthographicSize);
}

// The start is given rather than read, and `owner` serves only to end the tween.
Tween Value(const QObject* owner, qreal from, qreal to, double seconds, std::function<void(qreal)> set) {
    return {owner, seconds, [from, to, set = std::move(set)](double progress) { set(Mix(from, to, progress)); }};
}

} // namespace kavo::Tweens
