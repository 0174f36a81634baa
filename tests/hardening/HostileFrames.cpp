/*
 * Turns random draws into server traffic. Next chooses between a repeat, a burst, bytes that are
 * not JSON and a single frame; Frame then decides what accompanies the command id, taking a real
 * reply from SampleOf, damaging it with Mutate or inventing a value with AnyValue. Mutate and
 * AnyValue call each other, and the depth they pass along is what ends the recursion. The draws
 * share one generator, so adding, removing or reordering one shifts those after it for a given
 * seed.
 */
#include "hardening/HostileFrames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace kavo {
namespace {

QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The ids must not be empty: Below returns 0 for a count of 0, and AnyId would still ask for the
// element at 0.
HostileFrames::HostileFrames(quint32 seed, QStringList ids, QMultiHash<QString, QJsonValue> samples, QStringList words)
    : _random(seed), _ids(std::move(ids)), _samples(std::move(samples)), _words(std::move(words)) {
    // These join the caller's words, so AnyText has something to pick even when the caller passes
    // none.
    _words += {"",
               " ",
               "0",
               "-1",
               "null",
               "NaN",
               "<color=red>red</color>",
               "<b>",
               "</color>",
               "\u202e\u0301",
               "\U0001F600\U0001F1FB\U0001F1F3",
               "%s%n%x",
               "../../etc/passwd",
               "javascript:alert(1)",
               "01-01-1970 00:00:00",
               "31-02-2024",
               "99-99-9999 99:99:99",
               "29-Feb-2023 25:61:61",
               "0x",
               "0xzz"};
}

QList<QByteArray> HostileFrames::Next() {
    const int kind = Below(100);
    // While no single frame has been made yet, a draw of 0 to 3 falls through to the burst.
    if (kind < 4 && !_last.isEmpty()) {
        return {_last, _last};
    }
    if (kind < 10) {
        QList<QByteArray> burst;
        // Below(4) gives 0 to 3, so a burst holds 2 to 5 frames. They are not stored in _last, so
        // a repeat is of a frame that was sent alone.
        for (int count = 2 + Below(4); count > 0; --count) {
            burst.append(Frame(AnyId()));
        }
        std::ranges::shuffle(burst, _random);
        return burst;
    }
    if (kind < 15) {
        return {NotJson()};
    }
    // Draws 15 and 16 put a text where the command id belongs; 17 to 99 use a known id.
    _last = Frame(kind < 17 ? AnyText() : AnyId());
    return {_last};
}

QByteArray HostileFrames::Frame(const QString& id) {
    QJsonObject frame{{"id", id}};
    // The bounds below are cumulative percentages: a draw of 40 falls between 34 and 46 and makes
    // an error, and the 40 draws from 60 up mutate a sample.
    const int kind = Below(100);
    if (kind < 10) {
        // No data at all.
    } else if (kind < 15) {
        frame.insert("data", QJsonValue::Null);
    } else if (kind < 27) {
        // Starting at depth 2 lets AnyValue nest two levels of its own arrays or objects before it
        // is held to plain values.
        frame.insert("data", AnyValue(2));
    } else if (kind < 32) {
        const QJsonValue empties[] = {QJsonObject(), QJsonArray(), "", 0, false};
        frame.insert("data", empties[Below(std::size(empties))]);
    } else if (kind < 34) {
        frame.insert("data", Huge());
    } else if (kind < 46) {
        frame.insert("error", Chance(0.8) ? QJsonValue(AnyText()) : AnyValue(1));
        if (Chance(0.3)) {
            frame.insert("data", Mutate(SampleOf(id)));
        }
    } else if (kind < 60) {
        frame.insert("data", SampleOf(id));
    } else {
        frame.insert("data", Mutate(SampleOf(id)));
    }
    // Inserting replaces an existing key, so a text such as "data" overwrites that part instead of
    // adding to the frame.
    if (Chance(0.03)) {
        frame.insert(AnyText(), AnyValue(1));
    }
    if (Chance(0.02)) {
        frame.insert("id", AnyValue(1));
    }
    return Compact(frame);
}

QByteArray HostileFrames::NotJson() {
    switch (Below(7)) {
    case 0:
        return {};
    case 1: {
        QByteArray bytes(Below(300), '\0');
        std::ranges::generate(bytes, [this] { return char(Below(256)); });
        return bytes;
    }
    case 2: {
        const QByteArray whole = Frame(AnyId());
        // Below stays under the size, so at least the closing brace is lost and the rest cannot be
        // a complete object.
        return whole.left(Below(whole.size()));
    }
    case 3:
        return QByteArray("{\"id\":\"") + AnyId().toUtf8() + "\",\"data\":\"\xff\xfe\xc0\x80\"}";
    case 4:
        // The brackets balance, so depth alone is the trouble: 20000 levels are far beyond the
        // 1024 that Qt's parser accepts.
        return QByteArray(20000, '[') + QByteArray(20000, ']');
    case 5:
        return "{\"id\":\"" + AnyId().toUtf8() + "\",\"data\":{\"a\":1,}}";
    default:
        return Frame(AnyId()) + Frame(AnyId());
    }
}

QString HostileFrames::AnyId() {
    return _ids.at(Below(_ids.size()));
}

QString HostileFrames::AnyText() {
    if (Chance(0.05)) {
        return QString(Below(5000) + 1, QChar(u'W'));
    }
    return _words.at(Below(_words.size()));
}

QJsonValue HostileFrames::AnyNumber() {
    // Some literals have no exact double: 9007199254740993 becomes 9007199254740992, and
    // 9223372036854775807 rounds up to 2^63, one more than a qint64 can hold.
    const double numbers[] = {0,
                              -1,
                              1,
                              0.5,
                              -0.0,
                              127,
                              256,
                              std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::min(),
                              4294967296.0,
                              9007199254740993.0,
                              9223372036854775807.0,
                              -9223372036854775808.0,
                              1e19,
                              1e308,
                              -1e308,
                              5e-324};
    return numbers[Below(std::size(numbers))];
}

QJsonValue HostileFrames::AnyValue(int depth) {
    // Beyond depth 3 only the first four kinds remain, none of which recurses. Up to there, draws
    // 6 and 7 both reach the default, so a quarter of the values are mutated samples.
    const int kind = Below(depth > 3 ? 4 : 8);
    switch (kind) {
    case 0:
        return QJsonValue::Null;
    case 1:
        return Chance(0.5);
    case 2:
        return AnyNumber();
    case 3:
        return AnyText();
    case 4: {
        QJsonArray array;
        for (int count = Below(6); count > 0; --count) {
            array.append(AnyValue(depth + 1));
        }
        return array;
    }
    case 5: {
        QJsonObject object;
        for (int count = Below(6); count > 0; --count) {
            object.insert(AnyText(), AnyValue(depth + 1));
        }
        return object;
    }
    default:
        return Mutate(SampleOf(AnyId()), depth + 1);
    }
}

QJsonValue HostileFrames::SampleOf(const QString& id) {
    const QList<QJsonValue> known = _samples.values(id);
    if (!known.isEmpty()) {
        return known.at(Below(known.size()));
    }
    // An id without a reply of its own borrows one from any command, which gives well-formed data
    // of a possibly foreign shape.
    const QList<QJsonValue> all = _samples.values();
    return all.isEmpty() ? QJsonValue(QJsonObject()) : all.at(Below(all.size()));
}

QJsonValue HostileFrames::Mutate(const QJsonValue& value, int depth) {
    // Adding 4 puts the depth past AnyValue's limit, so the replacement is a plain value and never
    // leads back here. Below depth 6 this exit is taken regardless of chance, which bounds the
    // walk through a deeply nested sample.
    if (Chance(0.15) || depth > 6) {
        return Chance(0.7) ? AnyValue(depth + 4) : value;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // keys() returns a separate list, so removing entries does not disturb the loop. Of 100
        // keys about 15 go, 34 are mutated (40% of the other 85) and 51 stay.
        for (const QString& key : object.keys()) {
            if (Chance(0.15)) {
                object.remove(key);
            } else if (Chance(0.4)) {
                object.insert(key, Mutate(object.value(key), depth + 1));
            }
        }
        if (Chance(0.1)) {
            object.insert(AnyText(), AnyValue(depth + 1));
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        if (!array.isEmpty() && Chance(0.2)) {
            // The same entry again, as a server that repeats itself would send.
            array.append(array.at(Below(array.size())));
        }
        if (!array.isEmpty() && Chance(0.1)) {
            array.removeAt(Below(array.size()));
        }
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (Chance(0.3)) {
                array.replace(index, Mutate(array.at(index), depth + 1));
            }
        }
        return array;
    }
    if (value.isDouble()) {
        // The text form keeps six significant digits, so 5 becomes "5" but 1234567 becomes
        // "1.23457e+06".
        return Chance(0.5) ? AnyNumber() : QJsonValue(QString::number(value.toDouble()));
    }
    if (value.isString()) {
        // Zero repeats are possible and give an empty string; the most is 49.
        return Chance(0.7) ? QJsonValue(AnyText()) : QJsonValue(value.toString().repeated(Below(50)));
    }
    return AnyValue(depth + 4);
}

QJsonValue HostileFrames::Huge() {
    // The count runs from 2000 to 9999, so the string case below spans 200,000 to 999,900
    // characters.
    const int count = 2000 + Below(8000);
    switch (Below(3)) {
    case 0:
        return QString(count * 100, QChar(u'x'));
    case 1: {
        QJsonArray array;
        const QJsonValue entry = SampleOf(AnyId());
        // A sample that is a list lends its first entry, so the result is one long list of entries
        // and not a list of lists.
        const QJsonValue element = entry.isArray() && !entry.toArray().isEmpty() ? entry.toArray().first() : entry;
        for (int index = 0; index < count; ++index) {
            array.append(element);
        }
        return array;
    }
    default: {
        QJsonObject object;
        for (int index = 0; index < count; ++index) {
            object.insert(QString::number(index), AnyNumber());
        }
        return object;
    }
    }
}

} // namespace kavo
