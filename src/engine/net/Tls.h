#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>

/// The TLS policy of every connection: the peer is always verified.
namespace kavo::Tls {

/// Empty when the file cannot be read or holds no PEM certificate.
QList<QSslCertificate> ReadCertificates(const QString& path);

/// Trusts these authorities, beside the system's, for the run; call it before the first connection.
void Trust(const QList<QSslCertificate>& authorities);

QSslConfiguration Configuration();

} // namespace kavo::Tls
