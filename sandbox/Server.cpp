/*
 * Serves plain HTTP and WebSockets on one port and reports what happens through the handlers it
 * was given. HTTP requests are answered within handleRequest. A WebSocket goes through Accept,
 * which gives it a number, and the owner uses only that number to send, close or drop. _sockets
 * owns each socket from Accept until it disconnects.
 */
#include "sandbox/Server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace kavo::sandbox {
namespace {

// 1,048,576 bytes; Qt closes a WebSocket that sends a larger message.
constexpr quint64 LargestFrame = 1 << 20;

} // namespace

Server::Server(Handlers handlers) : _handlers(std::move(handlers)) {
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (hasPendingWebSocketConnections()) {
            Accept(nextPendingWebSocketConnection());
        }
    });
}

Server::~Server() {
    // A socket that is destroyed reports its closing, which nobody is left to hear.
    for (const auto& [id, socket] : _sockets) {
        socket->disconnect(this);
    }
}

bool Server::Send(int socket, const QByteArray& text) {
    QWebSocket* open = Find(socket);
    if (!open || open->state() != QAbstractSocket::ConnectedState) {
        return false;
    }
    open->sendTextMessage(QString::fromUtf8(text));
    // Writes what it can at once instead of waiting for the event loop.
    open->flush();
    return true;
}

void Server::Close(int socket) {
    if (QWebSocket* open = Find(socket)) {
        open->close();
    }
}

void Server::Drop(int socket) {
    if (QWebSocket* open = Find(socket)) {
        open->abort();
    }
}

bool Server::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // True lets Qt carry out the upgrade, so nothing is written here; on another path false leads
    // to missingHandler and its 404.
    if (request.value("Upgrade").toLower() == "websocket") {
        return request.url().path() == "/socket.io";
    }
    const Answer answer = _handlers.requested(request.url(), request.body());
    makeResponder(request, socket)
        .write(answer.body, "application/json", static_cast<QHttpServerResponder::StatusCode>(answer.status));
    return true;
}

void Server::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void Server::Accept(std::unique_ptr<QWebSocket> socket) {
    // Numbers start at 1 and are not reused, so one kept after its socket has closed finds
    // nothing.
    const int id = ++_lastSocket;
    socket->setMaxAllowedIncomingMessageSize(LargestFrame);
    connect(socket.get(), &QWebSocket::textMessageReceived, this,
            [this, id](const QString& text) { _handlers.received(id, text); });
    connect(socket.get(), &QWebSocket::disconnected, this, [this, id] {
        // Taken out of the map first, so that Find no longer returns it while the closed handler
        // runs. The socket is still emitting this signal, so it must not be deleted here; the
        // parent makes sure it goes with the server if deleteLater never gets its turn.
        QWebSocket* closed = _sockets.extract(id).mapped().release();
        closed->disconnect(this);
        closed->setParent(this);
        closed->deleteLater();
        _handlers.closed(id);
    });
    // Stored before opened is called, so that the handler can already send to it.
    _sockets[id] = std::move(socket);
    _handlers.opened(id);
}

QWebSocket* Server::Find(int socket) const {
    const auto found = _sockets.find(socket);
    return found == _sockets.end() ? nullptr : found->second.get();
}

} // namespace kavo::sandbox
