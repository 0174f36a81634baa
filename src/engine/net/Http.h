#pragma once

#include "engine/time/Task.h"

#include <QByteArray>
#include <QString>

namespace kavo {

/// How an HTTP transfer ended.
struct HttpResponse {
    QByteArray body;
    /// Why the transfer failed (no connection, an error status), in words fit for the player; empty on success.
    QString error;

    bool IsSuccess() const { return error.isEmpty(); }
};

namespace Http {

/// Build the address with `FormatUrl`.
Task<HttpResponse> Get(const QString& url);
Task<HttpResponse> PostJson(const QString& url, const QString& json);

} // namespace Http
} // namespace kavo
