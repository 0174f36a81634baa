#pragma once

#include "engine/text/Format.h"

#include <QUrl>

namespace kavo {

bool IsLoopback(const QUrl& url);

/// Whether the client may talk to this address: over TLS to anyone, in the clear only to this device.
bool IsSecureOrLoopback(const QUrl& url);

/// Leaves only letters, digits and "-._~", so that a value cannot change the address it is put into.
QString PercentEncode(const QString& value);

/// Fills an address template: {0} is the base address, taken as it is, and the other values are percent-encoded.
template <class... Values>
QString FormatUrl(const QString& format, const QString& base, const Values&... values) {
    return Format(format, base, PercentEncode(Format("{0}", values))...);
}

} // namespace kavo
