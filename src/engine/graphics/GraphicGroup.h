#pragma once

#include "engine/graphics/Graphic.h"

#ifndef Q_MOC_RUN
#include <QSet>
#include <vector>
#endif

namespace kavo {

/// Draws the pictures and labels below it as one picture, painted again in the frame in which any of them changes,
/// moves, shows, hides or fades. A thing of many parts that moves as a whole, such as a list's cell, then costs the
/// renderer one picture instead of a dozen. Below it only pictures and labels may draw, and nothing clips; the
/// group's own opacity fades the picture as a whole.
class GraphicGroup : public Graphic {
    KAVO_COMPONENT
    /// How many of its last looks it keeps while it shows, each with the place of every part in it. A thing that
    /// steps through a few poses again and again, such as a hero's breath, then paints each pose once and copies it
    /// after. None by default: a list's cell seldom shows the same hero twice.
    KAVO_STATE(int, keeps, Keeps, 0)

public:
    explicit GraphicGroup(QQuickItem* parent = nullptr);

    Raster Paint(qreal pixelRatio) const override;

    /// The group that draws `item` into its own picture, if any.
    static GraphicGroup* Around(const QQuickItem* item);
    /// Has every group of the scene leave its parts to draw themselves, one by one, as if there were no groups, or
    /// put them together again. The benchmark's yardstick is the scene drawn that way: what a group keeps cannot
    /// cheapen it.
    static void DrawApart(bool apart);

private:
    struct Part;
    struct Look;

    static void RepaintBelow(QQuickItem* item);
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// Its picture has the device's pixels, so that in a whole-pixel place it is copied rather than resampled; it is
    /// filtered only while something above it scales or turns it.
    bool Smooth() const override { return _scaled; }
    void WatchBelow(QQuickItem* item);
    void WatchAbove();
    void FollowAbove();
    void Collect(const QQuickItem* item, qreal opacity, std::vector<Part>& parts) const;
    static Raster Composite(const std::vector<Part>& parts, qreal pixelRatio);

    Q_SLOT void OnTransformChanged();

    QSet<QQuickItem*> _watched;
    std::vector<QMetaObject::Connection> _above;
    bool _scaled = false;
    mutable std::vector<Look> _kept;
};

} // namespace kavo
