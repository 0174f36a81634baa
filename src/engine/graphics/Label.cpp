#include "engine/graphics/Label.h"

#include "engine/core/Game.h"
#include "engine/core/StartRecord.h"

#include <QCache>
#include <QDataStream>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <numbers>
#include <ranges>

namespace kavo {
namespace {

constexpr qreal LineSpacing = 1.25;
constexpr qreal Unwrapped = 1e6;
/// No screen holds more, and laying out a peer's megabytes would hang the frame.
constexpr qsizetype LongestText = 8000;

/// Whether each font family that a label asked for is installed. Asking the font database takes a millisecond, and a
/// screen holds dozens of labels.
struct InstalledFonts {
    QHash<QString, bool> families;

    bool Has(const QString& family) {
        const auto known = families.constFind(family);
        return known != families.cend() ? *known : *families.insert(family, QFontDatabase::hasFamily(family));
    }
};

/// Rasters by all that decides their look, so that a label shown again, or a list's cell bound again to the same
/// text, lays out and paints nothing. Labels are small, and most of them say one of a few things.
struct LabelRasters : QCache<QByteArray, Graphic::Raster> {
    LabelRasters() : QCache(2 << 20) {}
};

/// Stamps the text's silhouette around a circle. Stroking the glyphs instead would fail on colour emoji.
QImage Outlined(const QImage& text, qreal radius, const QColor& color) {
    QImage silhouette = text;
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), color);
    }
    QImage image(text.size(), text.format());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int stamps = std::clamp(qCeil(radius * 5), 8, 24);
    for (int i = 0; i < stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        painter.drawImage((QPointF(std::cos(angle), std::sin(angle)) * radius).toPoint(), silhouette);
    }
    painter.drawImage(0, 0, text);
    return image;
}

/// The room that a text takes, by the text, its font and the width that it wraps at: a screen's labels measure the
/// same few texts again and again, and laying one out costs more than all else that a new label does.
struct LabelSizes : QCache<QByteArray, QSizeF> {
    LabelSizes() : QCache(4096) {}
};

/// All that a text's size depends on. Its key names it in the sizes kept and in the start's record.
struct Measured {
    QString text;
    QString family;
    int weight = 0;
    qreal fontSize = 0;
    qreal wrapWidth = 0;

    QByteArray Key() const {
        QByteArray key;
        QDataStream stream(&key, QIODevice::WriteOnly);
        stream << text << family << weight << fontSize << wrapWidth;
        return key;
    }

    static std::optional<Measured> FromKey(const QByteArray& key) {
        Measured measured;
        QDataStream stream(key);
        stream >> measured.text >> measured.family >> measured.weight >> measured.fontSize >> measured.wrapWidth;
        if (stream.status() != QDataStream::Ok || !stream.atEnd() || measured.text.size() > LongestText) {
            return std::nullopt;
        }
        return measured;
    }
};

/// The texts that this run asked the size of before its first frame.
struct StartMeasures {
    StartRecord record;
    /// The keys of the last run's texts that were measured ahead and not yet asked for.
    QSet<QByteArray> ahead;
};

} // namespace

/// The text broken into lines at one font size.
struct Label::Block {
    std::unique_ptr<QTextLayout> layout;
    QSizeF size{0, 0};
    bool cutShort = false;
};

Label::Label(QQuickItem* parent) : Graphic(parent) {
    for (const auto changed : {&Label::textChanged, &Label::fontFamilyChanged, &Label::fontWeightChanged,
                               &Label::fontSizeChanged, &Label::wrapChanged, &Label::asWrittenChanged}) {
        connect(this, changed, this, &Label::Measure);
    }
    for (const auto changed : {&Label::alignChanged, &Label::outlineWidthChanged, &Label::outlineColorChanged}) {
        connect(this, changed, this, &Label::Repaint);
    }
}

QString Label::PlainText() const {
    return QString(_rich.plain).replace(QChar::LineSeparator, '\n');
}

bool Label::IsCutShort() const {
    return ArrangeToFit().cutShort;
}

void Label::componentComplete() {
    Graphic::componentComplete();
    if (!_fontFamily.isEmpty() && !PerGame<InstalledFonts>().Has(_fontFamily)) {
        ReportFault(this, QString("the font %1 is not installed").arg(_fontFamily));
    }
    Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    Graphic::geometryChange(now, before);
    if (_wrap && isComponentComplete() && now.width() != before.width()) {
        setImplicitHeight(SizeAt(width()).height());
    }
}

void Label::Measure() {
    if (!isComponentComplete()) {
        return;
    }
    _rich = _asWritten ? RichText::AsWritten(_text.left(LongestText)) : RichText::Parse(_text.left(LongestText));
    const QSizeF natural = SizeAt(Unwrapped);
    setImplicitWidth(natural.width());
    setImplicitHeight(_wrap ? SizeAt(width()).height() : natural.height());
    Repaint();
}

QSizeF Label::SizeAt(qreal wrapWidth) const {
    const Measured measured{_text.left(LongestText), _fontFamily, _fontWeight, _fontSize, wrapWidth};
    const QByteArray key = measured.Key();
    auto& sizes = PerGame<LabelSizes>();
    auto& start = PerGame<StartMeasures>();
    if (const QSizeF* known = sizes.object(key)) {
        if (start.ahead.remove(key)) {
            start.record.Add(key);
        }
        return *known;
    }
    const QSizeF size = Arrange(_rich, _fontFamily, _fontWeight, _fontSize, wrapWidth).size;
    sizes.insert(key, new QSizeF(size));
    start.record.Add(key);
    return size;
}

int Label::MeasureLastStart(const QString& record) {
    auto& start = PerGame<StartMeasures>();
    auto& sizes = PerGame<LabelSizes>();
    int measuredAhead = 0;
    for (const QByteArray& key : StartRecord::Read(record)) {
        const std::optional<Measured> measured = Measured::FromKey(key);
        if (!measured) {
            continue;
        }
        const QSizeF size = Arrange(RichText::Parse(measured->text), measured->family, measured->weight,
                                    measured->fontSize, measured->wrapWidth)
                                .size;
        sizes.insert(key, new QSizeF(size));
        start.ahead.insert(key);
        ++measuredAhead;
    }
    return measuredAhead;
}

void Label::StartIsOver(const QString& record) {
    auto& start = PerGame<StartMeasures>();
    start.ahead.clear();
    start.record.Close(record);
}

QFont Label::FontOf(const QString& family, int weight, int pixelSize) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setPixelSize(std::max(pixelSize, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Label::Block Label::Arrange(const RichText& text, qreal size, qreal wrapWidth) const {
    return Arrange(text, _fontFamily, _fontWeight, size, wrapWidth);
}

Label::Block Label::Arrange(const RichText& text, const QString& family, int weight, qreal size, qreal wrapWidth) {
    const QFont font = FontOf(family, weight, qRound(size));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    Block block{std::make_unique<QTextLayout>(text.plain, font)};
    block.layout->setTextOption(option);
    block.layout->setFormats(text.formats);
    // Lines are centred on their capitals: fonts differ too much in the room they keep above and below.
    const qreal lineHeight = qRound(size * LineSpacing);
    const qreal baseline = (lineHeight + QFontMetricsF(font).capHeight()) / 2;
    block.layout->beginLayout();
    for (QTextLine line = block.layout->createLine(); line.isValid(); line = block.layout->createLine()) {
        line.setLineWidth(wrapWidth);
        line.setPosition({0, block.size.height() + baseline - line.ascent()});
        block.size = {std::max(block.size.width(), std::ceil(line.naturalTextWidth())),
                      block.size.height() + lineHeight};
    }
    block.layout->endLayout();
    return block;
}

bool Label::Fits(const Block& block) const {
    return block.size.width() <= width() + 1 && (block.layout->lineCount() <= 1 || block.size.height() <= height() + 1);
}

Label::Block Label::ArrangeToFit() const {
    const qreal wrapWidth = _wrap ? width() : Unwrapped;
    qreal size = _fontSize;
    Block block = Arrange(_rich, size, wrapWidth);
    while (!Fits(block) && size - 1 >= _fontSize * smallestScale) {
        block = Arrange(_rich, --size, wrapWidth);
    }
    if (Fits(block)) {
        return block;
    }
    const auto cutTo = [&](qsizetype length) {
        return Arrange({_rich.plain.left(length) + u'…', _rich.formats}, size, wrapWidth);
    };
    const auto lengths = std::views::iota(0, static_cast<int>(_rich.plain.size()));
    const auto tooLong = std::ranges::partition_point(lengths, [&](int length) { return Fits(cutTo(length)); });
    block = cutTo(std::max<qsizetype>(tooLong - lengths.begin() - 1, 0));
    block.cutShort = true;
    return block;
}

Graphic::Raster Label::Paint(qreal pixelRatio) const {
    if (_rich.plain.isEmpty()) {
        return {};
    }
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << _text.left(LongestText) << _fontFamily << _fontWeight << _fontSize << _align << _wrap << _outlineWidth
           << _outlineColor << Color() << size() << pixelRatio;
    auto& cache = PerGame<LabelRasters>();
    if (const Raster* kept = cache.object(key)) {
        return *kept;
    }
    Raster raster = PaintAfresh(pixelRatio);
    cache.insert(key, new Raster(raster), raster.image.sizeInBytes());
    return raster;
}

Graphic::Raster Label::PaintAfresh(qreal pixelRatio) const {
    const Block block = ArrangeToFit();
    const qreal share = (_align & Qt::AlignHCenter) ? 0.5 : (_align & Qt::AlignRight) ? 1 : 0;
    const qreal margin = std::ceil(_outlineWidth + _fontSize / 6);
    const QPointF corner((width() - block.size.width()) * share, (height() - block.size.height()) / 2);

    QImage image((block.size.grownBy({margin, margin, margin, margin}) * pixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(pixelRatio, pixelRatio);
        painter.setPen(Color());
        for (int i = 0; i < block.layout->lineCount(); ++i) {
            const QTextLine line = block.layout->lineAt(i);
            line.draw(&painter, {margin + (block.size.width() - line.naturalTextWidth()) * share, margin});
        }
    }
    if (_outlineWidth > 0) {
        image = Outlined(image, _outlineWidth * pixelRatio, _outlineColor);
    }
    return {image, QRectF(corner.toPoint() - QPointF(margin, margin), QSizeF(image.size()) / pixelRatio)};
}

KAVO_REGISTER(Label)

} // namespace kavo

#include "moc_Label.cpp"
