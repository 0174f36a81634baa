#pragma once

#include <QCryptographicHash>
#include <QString>

namespace kavo {

/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
inline QString Md5Hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace kavo
