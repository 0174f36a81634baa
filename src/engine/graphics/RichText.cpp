/*
 * Splits markup into plain text and the style runs over it in one pass: the text between tags is
 * copied, and a stack of formats, whose last entry combines the nested styles, decides how it
 * looks.
 */
#include "engine/graphics/RichText.h"

#include <QRegularExpression>

namespace kavo {

RichText RichText::Parse(const QString& markup) {
    static const QRegularExpression tags(R"re(<(/?)(b|i|u|br|color)(?:="?(#?\w+)"?)?>)re");

    RichText text;
    QList<QTextCharFormat> open{QTextCharFormat()};
    qsizetype done = 0;
    const auto takeUpTo = [&](qsizetype end) {
        if (open.size() > 1 && end > done) {
            // The start counts in the plain text, so it is taken before the new text is appended.
            text.formats.append({static_cast<int>(text.plain.size()), static_cast<int>(end - done), open.last()});
        }
        text.plain += QStringView(markup).sliced(done, end - done);
    };

    for (const QRegularExpressionMatch& tag : tags.globalMatch(markup)) {
        takeUpTo(tag.capturedStart());
        done = tag.capturedEnd();
        const QString name = tag.captured(2);
        if (name == "br") {
            text.plain += '\n';
        } else if (tag.capturedLength(1) > 0) {
            // Ends the innermost style whatever the tag's name; the bottom format stays, so a
            // stray closing tag does no harm.
            open.resize(std::max<qsizetype>(open.size() - 1, 1));
        } else {
            QTextCharFormat format = open.last();
            if (name == "b") {
                format.setFontWeight(QFont::ExtraBold);
            } else if (name == "i") {
                format.setFontItalic(true);
            } else if (name == "u") {
                format.setFontUnderline(true);
            } else if (const QColor color = QColor::fromString(tag.captured(3)); color.isValid()) {
                format.setForeground(color);
            }
            // Pushed even when the colour can't be read, so that its closing tag has something to
            // pop.
            open.append(format);
        }
    }
    takeUpTo(markup.size());
    // One character for one, so the runs still fit.
    text.plain.replace('\n', QChar::LineSeparator);
    return text;
}

RichText RichText::AsWritten(const QString& text) {
    return {QString(text).replace('\n', QChar::LineSeparator), {}};
}

} // namespace kavo
