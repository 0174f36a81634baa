#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <optional>
#endif

namespace kavo {

/// An item that paints itself into an image, so that it looks the same under every renderer.
/// It holds that image only while it is visible.
class Graphic : public QQuickItem {
    KAVO_BASE
    /// A label's ink, or what a picture is multiplied by.
    KAVO_STATE(QColor, color, Color, Qt::white)
    /// The scale at which the item is usually seen, when an enclosing object scales it.
    KAVO_STATE(qreal, detail, Detail, 1)

public:
    struct Raster {
        QImage image;
        /// Where the image goes, in the item's coordinates.
        QRectF rect;
    };

    explicit Graphic(QQuickItem* parent = nullptr);

    virtual Raster Paint(qreal pixelRatio) const = 0;
    /// The device's pixels to one of the item's own, at which it paints.
    qreal PixelRatio() const;
    /// What the item shows now, painted once after each change and kept while it is visible.
    const Raster& Shown() const;

protected:
    // A group draws its parts, and has them drawn by themselves for a yardstick.
    friend class GraphicGroup;
    /// How the picture is drawn at a place or a size that is not whole pixels of the device.
    virtual bool Smooth() const { return true; }
    void Repaint();
    /// Has the picture drawn with the filtering that `Smooth` now asks for, without painting it again.
    void Refilter();
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    bool _stale = true;
    bool _refilter = false;
    mutable std::optional<Raster> _shown;
};

} // namespace kavo
