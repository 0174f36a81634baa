/*
 * Converts between the sandbox's values and the JSON and time formats used on the wire.
 */
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace kavo::sandbox {

inline QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Convert may be anything std::invoke takes, a pointer to a member included; without one the
// elements are appended as they are.
template <typename Range, typename Convert = std::identity>
QJsonArray ToArray(const Range& range, Convert convert = {}) {
    QJsonArray array;
    for (const auto& element : range) {
        array.append(std::invoke(convert, element));
    }
    return array;
}

// Does not fail on bad input: a value that is not an array gives an empty list, and an element
// that is not a whole number becomes 0.
inline QList<qint64> ToIds(const QJsonValue& array) {
    QList<qint64> ids;
    for (const QJsonValue id : array.toArray()) {
        ids.append(id.toInteger());
    }
    return ids;
}

// The text names no time zone, so it shows the time in whatever zone the QDateTime carries.
inline QString ServerTime(const QDateTime& time) {
    return time.toString("dd-MMM-yyyy HH:mm:ss");
}

/// Logs are stamped seven hours ahead, which the client takes off again.
inline qint64 LogTime(const QDateTime& time) {
    return time.addSecs(7 * 3600).toMSecsSinceEpoch();
}

} // namespace kavo::sandbox
