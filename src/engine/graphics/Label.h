#pragma once

#include "engine/graphics/Graphic.h"

#ifndef Q_MOC_RUN
#include "engine/graphics/RichText.h"

#include <QFont>
#endif

namespace kavo {

/// Shows rich text, centred vertically. What does not fit its size shrinks a little, and beyond that is cut short.
class Label : public Graphic {
    KAVO_COMPONENT
    KAVO_STATE(QString, text, Text)
    KAVO_STATE(QString, fontFamily, FontFamily)
    KAVO_STATE(int, fontWeight, FontWeight, QFont::Bold)
    KAVO_STATE(qreal, fontSize, FontSize, 24)
    /// `Qt.AlignLeft`, `Qt.AlignHCenter` or `Qt.AlignRight`.
    KAVO_STATE(int, align, Align, Qt::AlignLeft)
    KAVO_STATE(bool, wrap, Wrap)
    KAVO_STATE(qreal, outlineWidth, OutlineWidth)
    KAVO_STATE(QColor, outlineColor, OutlineColor, Qt::black)
    /// Set where a stranger's text of any length is shown; elsewhere the tours take a cut text for a mistake.
    KAVO_FIELD(bool, mayElide)
    /// Shows the text as written, tags and all: for a server's or another player's words, which must not pass for
    /// the game's own styling.
    KAVO_STATE(bool, asWritten, AsWritten)
    /// The share of its font size down to which the text shrinks before it is cut: lower for a figure that must be read
    /// whole at any value.
    KAVO_FIELD(qreal, smallestScale, 0.7)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// Shows a server's or another player's words: as written, whatever tags they hold.
    void ShowAsWritten(const QString& text) {
        SetAsWritten(true);
        SetText(text);
    }

    /// The text as the player reads it.
    QString PlainText() const;
    /// Whether some of the text has no room even at the smallest size.
    bool IsCutShort() const;

    Raster Paint(qreal pixelRatio) const override;

    /// The font that a label of that family and weight draws with at that size.
    static QFont FontOf(const QString& family, int weight, int pixelSize);

    /// Measures the texts that the last run measured before its first frame, as `record` lists them, so that the
    /// first screens find their sizes known. Returns how many.
    static int MeasureLastStart(const QString& record);
    /// Call it once the first frame is shown: `record` then lists the texts measured until then for the next run.
    static void StartIsOver(const QString& record);

private:
    struct Block;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void Measure();
    /// The room that the text takes at its own font size, wrapped at that width.
    QSizeF SizeAt(qreal wrapWidth) const;
    Block Arrange(const RichText& text, qreal size, qreal wrapWidth) const;
    static Block Arrange(const RichText& text, const QString& family, int weight, qreal size, qreal wrapWidth);
    Block ArrangeToFit() const;
    bool Fits(const Block& block) const;
    Raster PaintAfresh(qreal pixelRatio) const;

    RichText _rich;
};

} // namespace kavo
