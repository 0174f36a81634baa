#pragma once

#include "engine/graphics/Art.h"
#include "engine/graphics/Graphic.h"

namespace kavo {

/// How a sprite takes up a picture of another shape.
KAVO_ENUM(FitMode, Contain, Cover, Stretch)
/// How a partly filled picture is drawn: cut off, swept clockwise from the top, or shortened with its ends intact.
KAVO_ENUM(FillMethod, Horizontal, Vertical, Radial, Shorten)

/// Shows a sprite. Its implicit size is the drawing's own.
class Picture : public Graphic {
    KAVO_COMPONENT
    KAVO_STATE(QString, sprite, SpriteName)
    KAVO_STATE(FitMode, fit, Fit, FitMode::Contain)
    /// Left, top, right and bottom edges that keep their shape while the middle stretches to the picture's size.
    KAVO_STATE(QList<qreal>, borders, Borders)
    KAVO_STATE(qreal, fillAmount, FillAmount, 1)
    KAVO_STATE(FillMethod, fillMethod, FillingMethod, FillMethod::Horizontal)
    /// Masks the picture with rounded corners; half its size gives a circle.
    KAVO_STATE(qreal, maskRadius, MaskRadius)
    KAVO_STATE(bool, mirrored, Mirrored)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void SetSprite(const Sprite& sprite) { SetSpriteName(sprite); }

    Raster Paint(qreal pixelRatio) const override;

private:
    void AdoptSprite();
    qreal Filled() const;
    QRectF SpriteRect() const;
    Raster PaintAfresh(qreal pixelRatio) const;
    void Tint(QImage& image) const;
    void Mask(QImage& image, const QRectF& rect) const;
};

} // namespace kavo
