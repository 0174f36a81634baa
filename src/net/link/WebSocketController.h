#pragma once

#include "core/startup/Singleton.h"

namespace kavo {

class ServerFrame;
class WebSocket;

/// The bus data "CONNECT_STATUS".
KAVO_ENUM(ConnectStatus, Connect = 0, Disconnect = 1)

/// The client's one road to the game server. It never reconnects or resends by itself.
class WebSocketController : public Singleton<WebSocketController> {
    KAVO_COMPONENT

    static QUrl Url();
    static bool IsReachable();

    /// Opens a new link in place of the present one; "CONNECT" or "STOPED" tells how that went.
    void Connect();
    bool IsOpen() const;
    /// Answers whether the frame left; offline or without an open link it is dropped.
    bool Send(const QString& text);

    /// Hands a frame to the newer router and then to the older one, as the socket does with all it receives that was
    /// asked for or is a notice.
    static void Receive(const QByteArray& text);
    static void Route(const ServerFrame& frame);
    /// Hands a frame of the client's own making to the older router alone.
    static void SendFakeReceivedMessage(const QString& text);

signals:
    void frameSent(const QString& text);

private:
    void OnCreated() override;
    void DispatchMessageQueue();

    std::shared_ptr<WebSocket> _webSocket;
};

} // namespace kavo
