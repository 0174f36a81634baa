#pragma once

#include <QImage>
#include <QMarginsF>
#include <QStringList>

namespace kavo {

/// A drawing's name: its path below `assets/art` without the ending, such as "icon/star". Empty is no sprite.
using Sprite = QString;

/// The game's drawings, rasterised at whatever size they are shown.
namespace Art {

bool Exists(const Sprite& sprite);
/// The drawing's own size in design pixels; empty for an unknown sprite.
QSizeF SizeOf(const Sprite& sprite);

/// Changes whenever the sprite's drawing, or any layer of its composition, does: a key for rasters kept between runs.
QByteArray Fingerprint(const Sprite& sprite);

/// A sprite that shows `region` of several drawings stacked back to front on one canvas.
Sprite Compose(const QString& name, const QList<Sprite>& layers, const QRectF& region);

/// Draws the sprite to fill an image of that size. With `borders` (design pixels, at `pixelRatio`), the edges keep
/// their shape and only the middle stretches.
QImage Render(const Sprite& sprite, QSize pixels, const QMarginsF& borders = {}, qreal pixelRatio = 1);

} // namespace Art
} // namespace kavo
