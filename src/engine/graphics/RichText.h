#pragma once

#include <QTextLayout>

namespace kavo {

/// A label's text without its markup, and the runs that the markup styled.
struct RichText {
    QString plain;
    QList<QTextLayout::FormatRange> formats;

    /// Honours `<color=...>`, `<b>`, `<i>`, `<u>` and `<br>`. Any other tag is text: it may come from a stranger.
    static RichText Parse(const QString& markup);
    /// Every tag is text.
    static RichText AsWritten(const QString& text);
};

} // namespace kavo
