/*
 * Sends GET and POST requests through the game's shared network manager and delivers each result
 * as a task. `Transfer` refuses an unsuitable address at once; otherwise it counts the request as
 * pending and lets the reply's signals check redirects, limit the size and finally resolve the
 * promise. A failure arrives as an error text in the response, not as an exception.
 */
#include "engine/net/Http.h"

#include "engine/core/Game.h"
#include "engine/net/Tls.h"
#include "engine/net/Traffic.h"
#include "engine/net/Url.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kavo::Http {
namespace {

constexpr int TransferTimeoutMs = 30'000;

/// Qt's own texts quote the address, which can hold the player's.
QString ErrorText(const QNetworkReply& reply) {
    // Reads 0 when no response came, which leaves the decision to the reply's error. The status
    // goes first because Qt also reports a 404 as an error, and the number says more.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        return Format("The server answered with status {0}", status);
    }
    return reply.error() == QNetworkReply::NoError ? QString() : QString("Cannot reach the server");
}

QNetworkRequest RequestFor(const QUrl& url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(TransferTimeoutMs);
    // Under this policy Qt follows a redirect only after `redirectAllowed`, so the handler in
    // `Transfer` can check every target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (url.scheme() == "https") {
        request.setSslConfiguration(Tls::Configuration());
    }
    return request;
}

Task<HttpResponse> Transfer(const QUrl& url, const std::optional<QString>& json) {
    Promise<HttpResponse> promise;
    if (!IsSecureOrLoopback(url)) {
        promise.Resolve({{}, "The server's address is not secure"});
        return promise.GetTask();
    }
    Traffic& traffic = PerGame<Traffic>();
    QNetworkAccessManager& network = PerGame<QNetworkAccessManager>();
    QNetworkRequest request = RequestFor(url);
    if (json) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    }
    QNetworkReply* reply = json ? network.post(request, json->toUtf8()) : network.get(request);
    ++traffic.requestsPending;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (IsSecureOrLoopback(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the end, so the bytes available are the whole body so far; above
        // 32 * 1024 * 1024 = 33,554,432 the transfer is dropped.
        if (reply->bytesAvailable() > Traffic::MaxMessageBytes) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise, &traffic] {
        // During quitting the counter, the reply and the promise are left untouched, so the task
        // gets no result from here.
        if (Game::Current().IsQuitting()) {
            return;
        }
        --traffic.requestsPending;
        reply->deleteLater();
        // An aborted reply is already closed and has nothing to read, so its body is empty and the
        // error text tells of the failure.
        promise.Resolve({reply->isOpen() ? reply->readAll() : QByteArray(), ErrorText(*reply)});
    });
    return promise.GetTask();
}

} // namespace

Task<HttpResponse> Get(const QString& url) {
    return Transfer(QUrl(url), std::nullopt);
}

Task<HttpResponse> PostJson(const QString& url, const QString& json) {
    return Transfer(QUrl(url), json);
}

} // namespace kavo::Http
