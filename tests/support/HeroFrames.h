#pragma once

#include <QByteArray>
#include <QString>

namespace kavo {

/// The "bodyParts" of a hero as the server sends them, for the hero whose id is `id`: its twelve digits read as six
/// pairs of faction and skin, the way the client reads an id back from the parts.
inline QByteArray BodyPartsOf(qint64 id) {
    const QByteArray digits = QByteArray::number(id);
    QByteArray parts;
    for (int slot = 0; slot < 6; ++slot) {
        parts += QString(R"({"id":%1,"faction":%2,"skinId":%3,"level":1},)")
                     .arg(slot + 1)
                     .arg(digits[2 * slot] - '0')
                     .arg(digits[2 * slot + 1] - '0')
                     .toUtf8();
    }
    parts.chop(1);
    return '[' + parts + ']';
}

} // namespace kavo
