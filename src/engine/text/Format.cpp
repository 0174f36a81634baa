/*
 * Fills composite formats by walking the text once and copying everything but placeholders. Each
 * placeholder picks an argument by index, and the type held in its variant decides which formatter
 * receives the text after the colon.
 */
#include "engine/text/Format.h"

#include <stdexcept>

namespace kavo {
namespace {

struct ArgumentWriter {
    QStringView format;

    QString operator()(const QString& text) const { return text; }
    QString operator()(const QDateTime& date) const { return FormatDate(date, format); }
    QString operator()(TimeSpan span) const { return FormatTimeSpan(span, format); }
    // Takes the three numeric alternatives: qint64, float and double.
    QString operator()(auto number) const { return FormatNumber(number, format); }
};

} // namespace

QString FormatArgument::ToString(QStringView format) const {
    return std::visit(ArgumentWriter{format}, _value);
}

QString FormatArguments(QStringView format, std::span<const FormatArgument> arguments) {
    QString text;
    for (qsizetype position = 0; position < format.size(); ++position) {
        const QStringView rest = format.mid(position);
        if (rest.startsWith(u"{{") || rest.startsWith(u"}}")) {
            // Steps over the first brace of the pair; the loop's own increment steps over the
            // second.
            text += format[position++];
        } else if (rest.front() != '{') {
            text += rest.front();
        } else {
            const qsizetype end = rest.indexOf('}');
            const QStringView placeholder = rest.mid(1, end - 1);
            const qsizetype colon = placeholder.contains(':') ? placeholder.indexOf(':') : placeholder.size();
            // An index that is no number, as in "{x}", becomes -1 and is rejected below together
            // with a missing closing brace.
            const int index = ParseInt(placeholder.left(colon)).value_or(-1);
            if (end < 0 || index < 0 || index >= std::ssize(arguments)) {
                throw std::invalid_argument("Bad placeholder in format: " + format.toString().toStdString());
            }
            // Without a colon, `colon` is the placeholder's length, so the format comes out empty
            // and means the general form.
            text += arguments.begin()[index].ToString(placeholder.mid(colon + 1));
            // Moves to the closing brace, 5 characters on for "{0:N0}"; the loop then passes it.
            position += end;
        }
    }
    return text;
}

} // namespace kavo
