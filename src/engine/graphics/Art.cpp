/*
 * Turns SVG drawings from the resources into images, alone or stacked as compositions. `Render`
 * hands a request without borders to `Paint`, which splits a composition into layers and draws
 * each from a cached raster or straight from its SVG; with borders, `Stretch` cuts the rendered
 * picture into nine slices. Sizes and fingerprints come from a build-time index where it has them,
 * otherwise from the files. All of it shares one `Library` per run, in which a composition takes
 * precedence over a drawing of the same name.
 */
#include "engine/graphics/Art.h"

#include "engine/core/Game.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <array>
#include <optional>

namespace kavo::Art {
namespace {

// Each layer lies at the canvas origin in its own size; `region` is the part of that canvas that
// the sprite shows.
struct Composition {
    QList<Sprite> layers;
    QRectF region;
};

struct Library {
    QHash<Sprite, Composition> compositions;
    QHash<Sprite, QSizeF> sizes;
    QHash<Sprite, QByteArray> fingerprints;
    bool indexed = false;
    QCache<Sprite, QSvgRenderer> drawings{160};
    /// The drawings that compositions stack, rasterised at each size in pixels that one needs: the many heroes that
    /// share a body part draw it once.
    QCache<QString, QImage> layers{8 << 20};

    // The cache owns the renderer, so the pointer holds until a later call loads another drawing.
    // Null when there is no such file.
    QSvgRenderer* Drawing(const Sprite& sprite) {
        if (!drawings.contains(sprite)) {
            const QString path = ":/art/" + sprite + ".svg";
            if (!QFile::exists(path)) {
                return nullptr;
            }
            drawings.insert(sprite, new QSvgRenderer(path));
        }
        return drawings.object(sprite);
    }
};

QImage BlankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void Paint(QPainter& painter, const Sprite& sprite, const QRectF& target);

/// Draws one layer of a composition from its raster at the pixels that it covers, whose edges are rounded to whole
/// pixels so that neighbouring layers still meet.
void PaintLayer(QPainter& painter, const Sprite& layer, const QRectF& target) {
    auto& library = PerGame<Library>();
    const QRectF exact = painter.worldTransform().mapRect(target);
    // The second corner of a `QRect` is inclusive, hence the -1: edges at 10.4 and 20.6 round to
    // 10 and 21, which covers pixels 10 to 20, a width of 11.
    const QRect covered(QPoint(qRound(exact.left()), qRound(exact.top())),
                        QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    QSvgRenderer* drawing = library.Drawing(layer);
    if (!drawing || covered.isEmpty()) {
        return;
    }
    const QString key = QString("%1@%2x%3").arg(layer).arg(covered.width()).arg(covered.height());
    const QImage* kept = library.layers.object(key);
    QImage raster = kept ? *kept : QImage();
    if (raster.isNull()) {
        raster = BlankImage(covered.size());
        QPainter layerPainter(&raster);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        drawing->render(&layerPainter, QRectF(raster.rect()));
        layerPainter.end();
        // The cost is in bytes against a limit of 8 MiB. An image above it is deleted by `insert`
        // itself, while `raster` still holds the pixels.
        library.layers.insert(key, new QImage(raster), raster.sizeInBytes());
    }
    painter.save();
    // `covered` is already in device pixels, so the painter's own transform would apply twice.
    painter.resetTransform();
    painter.drawImage(covered.topLeft(), raster);
    painter.restore();
}

void Paint(QPainter& painter, const Sprite& sprite, const QRectF& target) {
    auto& library = PerGame<Library>();
    if (const auto found = library.compositions.constFind(sprite); found != library.compositions.cend()) {
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / found->region.width(), target.height() / found->region.height());
        // Cached rasters fit an upright painter; under rotation or shear the layers are drawn from
        // their SVGs.
        const bool upright = painter.worldTransform().type() <= QTransform::TxScale;
        for (const Sprite& layer : found->layers) {
            // A region that begins at (20, 10) puts the canvas origin at (-20, -10), so that the
            // region's corner meets the target's.
            const QRectF place(-found->region.topLeft(), SizeOf(layer));
            if (upright && !library.compositions.contains(layer)) {
                PaintLayer(painter, layer, place);
            } else {
                Paint(painter, layer, place);
            }
        }
        painter.restore();
    } else if (QSvgRenderer* drawing = library.Drawing(sprite)) {
        drawing->render(&painter, target);
    }
}

/// Where the three slices of one axis begin and end. Borders shrink when the length has no room for them.
std::array<int, 4> SliceEdges(int length, qreal before, qreal after) {
    // Borders of 20 and 40 in a length of 30 are halved, which gives the edges 0, 10, 10 and 30
    // and an empty middle.
    const qreal squeeze = std::min(1.0, length / std::max(before + after, 1.0));
    return {0, qRound(before * squeeze), length - qRound(after * squeeze), length};
}

// Both images are cut at the same borders, so corners keep their size, edges stretch along one
// axis and the middle along both. A border squeezed in just one image is scaled.
QImage Stretch(const QImage& source, QSize pixels, const QMarginsF& borders) {
    const auto fromX = SliceEdges(source.width(), borders.left(), borders.right());
    const auto fromY = SliceEdges(source.height(), borders.top(), borders.bottom());
    const auto toX = SliceEdges(pixels.width(), borders.left(), borders.right());
    const auto toY = SliceEdges(pixels.height(), borders.top(), borders.bottom());
    const auto slice = [](const auto& xs, const auto& ys, size_t column, size_t row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const QRect from = slice(fromX, fromY, column, row);
            const QRect to = slice(toX, toY, column, row);
            if (!from.isEmpty() && !to.isEmpty()) {
                painter.drawImage(to, source, from);
            }
        }
    }
    return image;
}

/// The size that a drawing's root element declares in whole pixels, read without parsing the drawing: most pictures
/// are placed long before they are drawn, and many are drawn from rasters kept on disk.
std::optional<QSize> DeclaredSize(const Sprite& sprite) {
    QFile file(":/art/" + sprite + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is a final answer, while `nullopt` sends `SizeOf` to the SVG parser.
        return QSize(0, 0);
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.isStartElement()) {
        reader.readNext();
    }
    if (reader.name() != QLatin1String("svg")) {
        return std::nullopt;
    }
    bool wide = false;
    bool high = false;
    const QSize size(reader.attributes().value("width").toInt(&wide), reader.attributes().value("height").toInt(&high));
    // `toInt` rejects forms such as "12.5", "24px" or "100%".
    if (!wide || !high || size.isEmpty()) {
        return std::nullopt;
    }
    return size;
}

/// Reads the sizes and fingerprints that the build wrote for every drawing, once in a run.
Library& IndexedLibrary() {
    auto& library = PerGame<Library>();
    // The flag is set before reading, so a missing index is not looked for again.
    if (std::exchange(library.indexed, true)) {
        return library;
    }
    QFile index(":/art/index");
    if (!index.open(QIODevice::ReadOnly)) {
        return library;
    }
    for (const QByteArray& line : index.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // A line holds name, width, height and fingerprint in hex; the empty piece that a final
        // line break leaves is dropped here.
        if (fields.size() != 4) {
            continue;
        }
        const Sprite sprite = QString::fromUtf8(fields[0]);
        bool wide = false;
        bool high = false;
        const QSize size(fields[1].toInt(&wide), fields[2].toInt(&high));
        // A composition of that name keeps its own.
        if (wide && high && !size.isEmpty() && !library.sizes.contains(sprite)) {
            library.sizes.insert(sprite, QSizeF(size));
        }
        if (!library.fingerprints.contains(sprite)) {
            library.fingerprints.insert(sprite, QByteArray::fromHex(fields[3]));
        }
    }
    return library;
}

} // namespace

bool Exists(const Sprite& sprite) {
    return !SizeOf(sprite).isEmpty();
}

// Tries the index or composition, then the root element, then the parsed drawing. The result is
// kept, even the 0 by 0 of an unknown sprite, so later calls do not touch the file.
QSizeF SizeOf(const Sprite& sprite) {
    auto& library = IndexedLibrary();
    if (!library.sizes.contains(sprite)) {
        std::optional<QSize> size = DeclaredSize(sprite);
        if (!size) {
            const QSvgRenderer* drawing = library.Drawing(sprite);
            size = drawing ? drawing->defaultSize() : QSize(0, 0);
        }
        library.sizes.insert(sprite, QSizeF(*size));
    }
    return library.sizes.value(sprite);
}

// A composition's fingerprint is built afresh at each call, so a new `Compose` under that name
// shows at once. A drawing's is kept, and is empty when the file cannot be read.
QByteArray Fingerprint(const Sprite& sprite) {
    auto& library = IndexedLibrary();
    if (const auto found = library.compositions.constFind(sprite); found != library.compositions.cend()) {
        QByteArray fingerprint;
        QDataStream stream(&fingerprint, QIODevice::WriteOnly);
        stream << found->region;
        for (const Sprite& layer : found->layers) {
            stream << layer << Fingerprint(layer);
        }
        return fingerprint;
    }
    if (!library.fingerprints.contains(sprite)) {
        QFile file(":/art/" + sprite + ".svg");
        library.fingerprints.insert(sprite, file.open(QIODevice::ReadOnly)
                                                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                                : QByteArray());
    }
    return library.fingerprints.value(sprite);
}

// Replaces a composition of the same name. `region` needs a width and height above zero, because
// `Paint` divides by them.
Sprite Compose(const QString& name, const QList<Sprite>& layers, const QRectF& region) {
    auto& library = PerGame<Library>();
    library.compositions.insert(name, {layers, region});
    library.sizes.insert(name, region.size());
    return name;
}

QImage Render(const Sprite& sprite, QSize pixels, const QMarginsF& borders, qreal pixelRatio) {
    if (!borders.isNull()) {
        // An axis without borders is drawn at its final length, which keeps it sharp.
        QSize whole = (SizeOf(sprite) * pixelRatio).toSize();
        // With side borders alone, a 40 by 20 sprite at ratio 2 for 200 by 60 pixels is rendered
        // at 80 by 60, and `Stretch` widens just the middle.
        if (borders.top() + borders.bottom() == 0) {
            whole.setHeight(pixels.height());
        }
        return Stretch(Render(sprite, whole), pixels, borders * pixelRatio);
    }
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, sprite, image.rect());
    return image;
}

} // namespace kavo::Art
