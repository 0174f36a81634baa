/*
 * Translates one small pattern language for dates and time spans. `SplitPattern` cuts a pattern
 * into letter runs and literal characters; dates then go through QLocale in its C locale with a
 * rewritten pattern, while spans are written here token by token.
 */
#include "engine/text/Dates.h"

#include <QLocale>

namespace kavo {
namespace {

/// A run of one pattern letter, or (with a width of 0) one character that stands for itself.
struct PatternToken {
    QChar symbol;
    int width = 0;
};

QList<PatternToken> SplitPattern(QStringView pattern, QStringView letters) {
    QList<PatternToken> tokens;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const QChar symbol = pattern[index];
        if (symbol == '\\' && index + 1 < pattern.size()) {
            // An escaped character gets width 0, so it does not merge with a run after it: "\dd"
            // is a literal d followed by a one-letter field.
            tokens.append({pattern[++index], 0});
        } else if (!letters.contains(symbol)) {
            tokens.append({symbol, 0});
        } else if (!tokens.isEmpty() && tokens.last().symbol == symbol && tokens.last().width > 0) {
            ++tokens.last().width;
        } else {
            tokens.append({symbol, 1});
        }
    }
    return tokens;
}

/// The same pattern in the letters that QLocale knows.
QString QtDatePattern(QStringView pattern) {
    if (pattern.isEmpty()) {
        return "M/d/yyyy h:mm:ss AP";
    }
    if (pattern == u"f") {
        return "dddd, MMMM d, yyyy h:mm AP";
    }
    QString translated;
    for (const auto [symbol, width] : SplitPattern(pattern, u"dMyHhmst")) {
        if (width > 0) {
            translated += symbol == 't' ? QString("AP") : QString(width, symbol);
        } else {
            // Literal letters are quoted, or QLocale would take some of them for fields.
            translated += symbol.isLetter() ? QString("'%1'").arg(symbol) : QString(symbol);
        }
    }
    // Neighbouring literals leave a doubled quote, which Qt reads as a quote character. Removing
    // it joins them: 'a''t' becomes 'at'.
    return translated.remove("''");
}

} // namespace

QDateTime ZeroDate() {
    return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
}

QString FormatDate(const QDateTime& date, QStringView pattern) {
    // An invalid date is written as the zero date.
    return QLocale::c().toString(date.isValid() ? date : ZeroDate(), QtDatePattern(pattern));
}

std::optional<QDateTime> ParseDate(QStringView text, QStringView pattern, Qt::TimeSpec zone) {
    // Read as UTC: in the host's zone, an hour that daylight saving skips would not exist.
    const QDateTime date = QLocale::c().toDateTime(text.toString() + " Z", QtDatePattern(pattern) + " t");
    if (!date.isValid() || date.date().year() < 1) {
        return std::nullopt;
    }
    // The zone is attached without conversion: a text that says 10:00 stays 10:00 in the zone
    // given.
    return QDateTime(date.date(), date.time(), zone);
}

QString FormatTimeSpan(TimeSpan span, QStringView pattern) {
    // Milliseconds are cut off towards zero, and the sign is dropped; the empty pattern alone puts
    // it back.
    const qint64 seconds = std::abs(span.count() / 1000);
    const qint64 days = seconds / 86400;
    if (pattern.isEmpty()) {
        // Calls itself with a concrete pattern: 90061 seconds become "1.01:01:01", and days are
        // left out when there are none.
        return (span.count() < 0 ? "-" : "") + FormatTimeSpan(span, days > 0 ? u"d.hh:mm:ss" : u"hh:mm:ss");
    }
    QString text;
    for (const auto [symbol, width] : SplitPattern(pattern, u"dhms")) {
        // Hours, minutes and seconds wrap at the next larger unit whether or not the pattern shows
        // that unit: 25 hours under "hh" give "01".
        const qint64 component = symbol == 'd'   ? days
                                 : symbol == 'h' ? seconds / 3600 % 24
                                 : symbol == 'm' ? seconds / 60 % 60
                                                 : seconds % 60;
        text += width > 0 ? QString::number(component).rightJustified(width, '0') : QString(symbol);
    }
    return text;
}

} // namespace kavo
