/*
 * Decides from an address's scheme and host alone, without a name lookup, whether it may be
 * contacted.
 */
#include "engine/net/Url.h"

#include <QHostAddress>

namespace kavo {

bool IsLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsSecureOrLoopback(const QUrl& url) {
    const bool isSecure = url.scheme() == "wss" || url.scheme() == "https";
    const bool isPlain = url.scheme() == "ws" || url.scheme() == "http";
    return url.isValid() && !url.host().isEmpty() && (isSecure || (isPlain && IsLoopback(url)));
}

QString PercentEncode(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace kavo
