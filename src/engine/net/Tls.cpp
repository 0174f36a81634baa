/*
 * Supplies the TLS settings for secure connections. Authorities given to `Trust` collect per game,
 * and each later `Configuration` call includes them; configurations handed out earlier stay as
 * they were.
 */
#include "engine/net/Tls.h"

#include "engine/core/Game.h"

#include <QFileInfo>

namespace kavo::Tls {
namespace {

struct ExtraAuthorities {
    QList<QSslCertificate> certificates;
};

} // namespace

QList<QSslCertificate> ReadCertificates(const QString& path) {
    QFile file(path);
    return QSslCertificate::fromData(QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "");
}

void Trust(const QList<QSslCertificate>& authorities) {
    PerGame<ExtraAuthorities>().certificates += authorities;
}

QSslConfiguration Configuration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (const QList<QSslCertificate>& extra = PerGame<ExtraAuthorities>().certificates; !extra.isEmpty()) {
        // Setting the list replaces the old one, so the system's authorities must be put in again.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    return configuration;
}

} // namespace kavo::Tls
