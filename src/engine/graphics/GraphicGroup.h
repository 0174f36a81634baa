#pragma once

#include "engine/graphics/Graphic.h"

#ifndef Q_MOC_RUN
#include <QSet>
#endif

namespace kavo {

/// Draws the pictures and labels below it as one picture, painted again in the frame in which any of them changes,
/// moves, shows, hides or fades. A thing of many parts that moves as a whole, such as a list's cell, then costs the
/// renderer one picture instead of a dozen. Below it only pictures and labels may draw, and nothing clips; the
/// group's own opacity fades the picture as a whole.
class GraphicGroup : public Graphic {
    KAVO_COMPONENT

public:
    explicit GraphicGroup(QQuickItem* parent = nullptr);

    Raster Paint(qreal pixelRatio) const override;

    /// The group that draws `item` into its own picture, if any.
    static GraphicGroup* Around(const QQuickItem* item);

private:
    struct Part;

    void componentComplete() override;
    /// Its picture has the device's pixels, so that in a whole-pixel place it is copied rather than resampled.
    bool Smooth() const override { return false; }
    void WatchBelow(QQuickItem* item);
    void Collect(const QQuickItem* item, qreal opacity, std::vector<Part>& parts) const;

    QSet<QQuickItem*> _watched;
};

} // namespace kavo
