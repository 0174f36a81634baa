/*
 * Holds the one socket to the server and carries frames both ways. Received text waits in the
 * socket until DispatchMessageQueue runs in the frame loop; it is then parsed, checked by
 * ReplyWaits, routed through both routers and reported back to ReplyWaits. Opening and closing the
 * link are announced on the bus. The socket pointer is null until the first Connect, and each
 * Connect replaces it.
 */
#include "net/link/WebSocketController.h"

#include "core/events/EventName.h"
#include "core/settings/Settings.h"
#include "core/utils/KLogger.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebSocket.h"
#include "engine/text/Format.h"
#include "net/link/ReplyWaits.h"
#include "net/link/ServerFrame.h"
#include "net/routing/NetworkApiManager.h"
#include "net/routing/OlderRouter.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

/// No reply can come over a link that has ended, so nobody may be left waiting for one.
void EndWaits() {
    UIRequest::HideDelayPanel.SendRequest();
}

void AnnounceOpenLink() {
    KLogger::LogLog("WebSocket Open!");
    Bus::Emit(EventName::Server::Connect);
    Bus::Emit(EventName::Server::ConnectStatus, ConnectStatus::Connect);
}

void AnnounceClosedLink(int closeCode) {
    KLogger::LogLog(Format("WebSocket closed! Code: {0}", closeCode));
    // The panel goes down before Stopped is emitted, so that one raised by a listener of that
    // event is not taken down here.
    EndWaits();
    Bus::Emit(EventName::Server::Stopped);
}

/// What the server sent is routed only when it was asked for, or is a notice of its own.
void ReceiveFromLink(const QByteArray& text) {
    // The parse is tested first because Admits needs a frame; text that cannot be parsed or has no
    // id is dropped here.
    if (const std::optional<ServerFrame> frame = ServerFrame::Parse(text); frame && ReplyWaits::Admits(*frame)) {
        WebSocketController::Route(*frame);
        ReplyWaits::Routed(*frame);
    }
}

void LogLinkError(const QString& message) {
    KLogger::LogLog("An error occured: <color=red>" + message + "</color>");
}

} // namespace

void WebSocketController::OnCreated() {
    Listen(EventName::Server::Disconnect, EndWaits);
    Each(FramePhase::Frame, &WebSocketController::DispatchMessageQueue);
}

QUrl WebSocketController::Url() {
    return {Settings::Current().server + "/socket.io"};
}

bool WebSocketController::IsReachable() {
    return Reachability::Of(Url()) != NetworkReachability::NotReachable;
}

void WebSocketController::Connect() {
    if (IsOpen()) {
        EndWaits();
    }
    if (_webSocket) {
        _webSocket->Detach();
    }
    ReplyWaits::ForgetLink();
    _webSocket = std::make_shared<WebSocket>(Url());
    // The handlers are all set before Connect is called, so that no event of the new link goes
    // unheard.
    _webSocket->onOpen = AnnounceOpenLink;
    _webSocket->onMessage = ReceiveFromLink;
    _webSocket->onClose = AnnounceClosedLink;
    _webSocket->onError = LogLinkError;
    _webSocket->Connect();
}

bool WebSocketController::IsOpen() const {
    return _webSocket && _webSocket->GetState() == WebSocket::State::Open;
}

bool WebSocketController::Send(const QString& text) {
    // IsOpen also covers the null socket before the first Connect. A false answer means that the
    // text was not queued, so the caller must send it again if it still matters.
    if (!IsOpen() || !IsReachable()) {
        return false;
    }
    _webSocket->SendText(text);
    emit frameSent(text);
    return true;
}

void WebSocketController::Receive(const QByteArray& text) {
    // ReplyWaits is not asked here, so the frame is routed even when no command awaits it.
    if (const std::optional<ServerFrame> frame = ServerFrame::Parse(text)) {
        Route(*frame);
    }
}

void WebSocketController::Route(const ServerFrame& frame) {
    Guarded(NetworkApiManager::Instance(), [&] { NetworkApiManager::OnResponse(frame); });
    OlderRouter::Route(frame);
}

void WebSocketController::SendFakeReceivedMessage(const QString& text) {
    if (const std::optional<ServerFrame> frame = ServerFrame::Parse(text.toUtf8())) {
        OlderRouter::Route(*frame);
    }
}

void WebSocketController::DispatchMessageQueue() {
    // A handler may connect again; the copy keeps the replaced socket alive until its dispatch returns.
    if (const std::shared_ptr<WebSocket> socket = _webSocket) {
        socket->DispatchMessageQueue();
    }
}

KAVO_REGISTER(ConnectStatus, WebSocketController)

} // namespace kavo

#include "moc_WebSocketController.cpp"
