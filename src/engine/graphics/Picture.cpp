/*
 * Draws a sprite at the item's size, tinted, masked and trimmed, and avoids doing so twice for the
 * same look. A changed property leads to a repaint, and `Paint` then looks in the game's memory
 * cache, next in the store on disk, and only after both calls `PaintAfresh`. That one works out
 * where the sprite goes, renders it there, then tints, masks and trims it, in this order. Partly
 * filled pictures bypass both caches.
 */
#include "engine/graphics/Picture.h"

#include "engine/core/Game.h"
#include "engine/graphics/RasterStore.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include <span>

namespace kavo {
namespace {

/// Rasters by all that decides their look, so that equal pictures share one and a reopened screen paints nothing.
struct RasterCache : QCache<QByteArray, Graphic::Raster> {
    // The limit counts bytes of pixels, since each raster is inserted at its image's size: 16 <<
    // 20 is 16 MiB.
    RasterCache() : QCache(16 << 20) {}
};

/// Drops the transparent margin, which the software renderer would blend at every frame, and marks an opaque image as
/// such, so that nothing behind it is drawn.
Graphic::Raster Trimmed(const QImage& image, const QRectF& rect) {
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    QRect used;
    bool opaque = true;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as `QRgb` needs an image of 32 bits to the pixel.
        const std::span line(reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<size_t>(image.width()));
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first != line.end()) {
            // The base of a reverse iterator lies one past the pixel it found, so `end - first` is
            // the full width of the visible run.
            const auto end = std::find_if(line.rbegin(), line.rend(), shows).base();
            used |= QRect(static_cast<int>(first - line.begin()), y, static_cast<int>(end - first), 1);
        }
        opaque = opaque && std::ranges::all_of(line, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    if (opaque) {
        return {image.convertToFormat(QImage::Format_RGB32), rect};
    }
    if (used.isEmpty()) {
        return {};
    }
    // One clear pixel stays, so that a turned picture keeps a smooth edge.
    used = used.adjusted(-1, -1, 1, 1) & image.rect();
    // From image pixels to the item's units: with 200 pixels across a rect 100 wide, a used part
    // at x 19 and 42 wide lands at 9.5 and is 21 wide.
    const auto toItem = QTransform::fromScale(rect.width() / image.width(), rect.height() / image.height());
    return {image.copy(used), toItem.mapRect(QRectF(used)).translated(rect.topLeft())};
}

} // namespace

Picture::Picture(QQuickItem* parent) : Graphic(parent) {
    connect(this, &Picture::spriteChanged, this, &Picture::AdoptSprite);
    for (const auto changed :
         {&Picture::spriteChanged, &Picture::fitChanged, &Picture::bordersChanged, &Picture::fillAmountChanged,
          &Picture::fillMethodChanged, &Picture::maskRadiusChanged, &Picture::mirroredChanged}) {
        connect(this, changed, this, &Picture::Repaint);
    }
}

void Picture::AdoptSprite() {
    const QSizeF size = Art::SizeOf(_sprite);
    if (size.isEmpty() && !_sprite.isEmpty()) {
        ReportFault(this, "there is no drawing called " + _sprite);
    }
    setImplicitSize(size.width(), size.height());
}

// From 0 to 1 whatever was set; NaN, which `clamp` would let through, counts as empty.
qreal Picture::Filled() const {
    return std::isnan(_fillAmount) ? 0 : std::clamp(_fillAmount, 0.0, 1.0);
}

// Where the whole sprite goes, in the item's coordinates. A sprite of 100 by 50 in an item of 80
// by 80 becomes 160 by 80 from x -40 under `Cover`, whose overflow `Mask` cuts off, and 80 by 40
// from y 20 when fitted inside. With borders it takes the item's whole rect.
QRectF Picture::SpriteRect() const {
    QRectF rect = boundingRect();
    if (_fillMethod == FillMethod::Shorten) {
        rect.setWidth(rect.width() * Filled());
    } else if (_fit != FitMode::Stretch && _borders.isEmpty()) {
        const auto mode = _fit == FitMode::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        rect.setSize(Art::SizeOf(_sprite).scaled(size(), mode));
        rect.moveCenter(boundingRect().center());
    }
    return rect;
}

Graphic::Raster Picture::Paint(qreal pixelRatio) const {
    if (!Art::Exists(_sprite) || Filled() == 0) {
        return {};
    }
    if (Filled() < 1) {
        return PaintAfresh(pixelRatio); // it changes too often to be worth keeping
    }
    // The fill amount can stay out of the key, as only full pictures get this far.
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << _sprite << size() << pixelRatio << _fit << _borders << _maskRadius << _mirrored << Color() << _fillMethod;
    auto& cache = PerGame<RasterCache>();
    if (const Raster* kept = cache.object(key)) {
        return *kept;
    }
    // On disk, the drawing's own bytes are part of the key, so that a changed drawing is never shown stale.
    const QByteArray storedKey = key + Art::Fingerprint(_sprite);
    std::optional<Raster> stored = RasterStore::Find(storedKey);
    Raster raster = stored ? *stored : PaintAfresh(pixelRatio);
    if (!stored) {
        RasterStore::Keep(storedKey, raster);
    }
    // The cache owns its copy and may drop it at once if it is too large, so the local raster is
    // what gets returned.
    cache.insert(key, new Raster(raster), raster.image.sizeInBytes());
    return raster;
}

Graphic::Raster Picture::PaintAfresh(qreal pixelRatio) const {
    const QRectF rect = SpriteRect();
    const QSize pixels = (rect.size() * pixelRatio).toSize();
    if (pixels.isEmpty()) {
        return {};
    }
    const QMarginsF borders(_borders.value(0), _borders.value(1), _borders.value(2), _borders.value(3));
    QImage image = Art::Render(_sprite, pixels, borders, pixelRatio).mirrored(_mirrored, false);
    Tint(image);
    Mask(image, rect);
    return Trimmed(image, rect);
}

void Picture::Tint(QImage& image) const {
    if (Color() == Qt::white) {
        return;
    }
    // Both sides are premultiplied, so a plain product per channel is right: red at alpha 128
    // becomes (128, 0, 0, 128), and an opaque white pixel turns into just that.
    const QRgb tint = qPremultiply(Color().rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
}

void Picture::Mask(QImage& image, const QRectF& rect) const {
    // `Shorten` needs no mask for its amount, because `SpriteRect` has already narrowed the
    // picture.
    const bool partial = Filled() < 1 && _fillMethod != FillMethod::Shorten;
    if (!partial && _maskRadius <= 0 && _fit != FitMode::Cover) {
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.scale(image.width() / rect.width(), image.height() / rect.height());
    painter.translate(-rect.topLeft());
    // Erases all but the shape: under the path's default odd-even rule, the added outer rect makes
    // the shape a hole in what is filled, and `DestinationOut` clears what is filled.
    const auto keepOnly = [&](QPainterPath shape) {
        shape.addRect(rect.united(shape.boundingRect()).adjusted(-1, -1, 1, 1));
        painter.fillPath(shape, Qt::black);
    };

    QPainterPath frame;
    frame.addRoundedRect(boundingRect(), _maskRadius, _maskRadius);
    keepOnly(frame);
    if (!partial) {
        return;
    }
    QPainterPath filled;
    if (_fillMethod == FillMethod::Radial) {
        filled.moveTo(rect.center());
        // Sweeps clockwise from twelve o'clock. The ellipse is three times the rect's size, so its
        // edge stays beyond the corners.
        filled.arcTo(rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()), 90, -360 * Filled());
        filled.closeSubpath();
    } else if (_fillMethod == FillMethod::Vertical) {
        // Fills from the bottom up: at 0.25, a rect 100 high keeps its lowest 25.
        filled.addRect(rect.adjusted(0, rect.height() * (1 - Filled()), 0, 0));
    } else {
        filled.addRect(rect.adjusted(0, 0, -rect.width() * (1 - Filled()), 0));
    }
    keepOnly(filled);
}

KAVO_REGISTER(FitMode, FillMethod, Picture)

} // namespace kavo

#include "moc_Picture.cpp"
