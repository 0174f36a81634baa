#pragma once

#include <QAbstractHttpServer>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <map>

namespace kavo::sandbox {

/// One loopback port that serves both HTTP requests and WebSockets.
class Server : public QAbstractHttpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    struct Handlers {
        std::function<void(int socket)> opened;
        std::function<void(int socket, const QString& text)> received;
        std::function<void(int socket)> closed;
        std::function<Answer(const QUrl& url, const QByteArray& body)> requested;
    };

    explicit Server(Handlers handlers);
    ~Server() override;

    /// False when the socket is no longer open.
    bool Send(int socket, const QByteArray& text);
    void Close(int socket);
    /// Cuts the link without a closing handshake.
    void Drop(int socket);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void Accept(std::unique_ptr<QWebSocket> socket);
    QWebSocket* Find(int socket) const;

    Handlers _handlers;
    std::map<int, std::unique_ptr<QWebSocket>> _sockets;
    int _lastSocket = 0;
};

} // namespace kavo::sandbox
