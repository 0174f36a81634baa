/*
 * Wraps a `QWebSocket` so that its signals become queued calls, which run only in
 * `DispatchMessageQueue`. The state moves forward from New to Closed, and `SetState` keeps the
 * shared traffic counters in step with it. Errors pass through `Fail`, which queues the message
 * and lets `Finish` close a turn later; a plain disconnect goes to `Finish` directly.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Faults.h"
#include "engine/core/Game.h"
#include "engine/net/Tls.h"
#include "engine/net/Traffic.h"
#include "engine/net/Url.h"

#include <QTimer>
#include <QWebSocket>

#include <chrono>

namespace kavo {
namespace {

constexpr std::chrono::seconds HandshakeTimeout{20};

template <class Handler, class... Arguments>
std::function<void()> DeferredCall(const Handler& handler, Arguments... arguments) {
    // The handler is held by reference and tested when the event runs, so one assigned or cleared
    // after queuing still counts. The arguments are copied because the signal's own are gone by
    // then.
    return [&handler, arguments...] {
        if (handler) {
            handler(arguments...);
        }
    };
}

} // namespace

WebSocket::WebSocket(QUrl url)
    : _url(std::move(url)), _traffic(PerGame<Traffic>()), _socket(std::make_unique<QWebSocket>()) {
    QWebSocket* socket = _socket.get();
    socket->setMaxAllowedIncomingMessageSize(Traffic::MaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(Traffic::MaxMessageBytes);
    QObject::connect(socket, &QWebSocket::connected, [this] {
        SetState(State::Open);
        _events.push_back(DeferredCall(onOpen));
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, [this](const QString& text) { Receive(text.toUtf8()); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) { Receive(bytes); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                     [this] { Fail(_socket->errorString()); });
    // A failed connect can report `disconnected` before `error`; waiting a turn keeps the close last.
    QObject::connect(
        socket, &QWebSocket::disconnected, socket, [this] { Finish(); }, Qt::QueuedConnection);
}

WebSocket::~WebSocket() {
    Detach();
}

void WebSocket::Connect() {
    // An object connects once; after a close a new one is needed.
    if (_state != State::New) {
        return;
    }
    // Set before the address check, so that a refused address also passes through Connecting and
    // ends with an error and a close.
    SetState(State::Connecting);
    if (!IsSecureOrLoopback(_url)) {
        Fail("Refusing an unencrypted connection to " + _url.host());
        return;
    }
    if (_url.scheme() == "wss") {
        _socket->setSslConfiguration(Tls::Configuration());
    }
    // The socket is the timer's context, so destroying it cancels the call; after an earlier open
    // or close the state test makes it do nothing.
    QTimer::singleShot(HandshakeTimeout, _socket.get(), [this] {
        if (_state == State::Connecting) {
            Fail("The server did not answer");
        }
    });
    _socket->open(_url);
}

void WebSocket::Detach() {
    SetState(State::Closed);
    _events.clear();
    // Cut off before closing, so that the signals of the close itself no longer reach this object.
    // A `Finish` already posted finds the state Closed and does nothing.
    QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
    if (_socket->state() == QAbstractSocket::ConnectedState) {
        _socket->close();
    } else {
        _socket->abort();
    }
}

bool WebSocket::SendText(const QString& text) {
    if (_state != State::Open) {
        return false;
    }
    ++_traffic.framesSent;
    _socket->sendTextMessage(text);
    return true;
}

void WebSocket::DispatchMessageQueue() {
    while (!_events.empty()) {
        // Taken out of the queue before it runs, because a handler may call `Detach`, which clears
        // the queue. Events that a handler adds are run in the same loop.
        const std::function<void()> event = std::move(_events.front());
        _events.pop_front();
        Guarded(nullptr, event);
    }
}

void WebSocket::SetState(State state) {
    // Each gauge gains one on entering its state and loses one on leaving: Connecting to Open adds
    // 0 - 1 to the first and 1 - 0 to the second. The closed count only grows, once per socket.
    _traffic.socketsConnecting += int{state == State::Connecting} - int{_state == State::Connecting};
    _traffic.socketsOpen += int{state == State::Open} - int{_state == State::Open};
    _traffic.socketsClosed += int{state == State::Closed && _state != State::Closed};
    _state = state;
}

void WebSocket::Receive(const QByteArray& message) {
    // Counted even when the message is then dropped because the connection is not open.
    ++_traffic.framesReceived;
    if (_state == State::Open) {
        _events.push_back(DeferredCall(onMessage, message));
    }
}

void WebSocket::Fail(const QString& reason) {
    if (_state != State::Closed) {
        _events.push_back(DeferredCall(onError, reason));
        // Frames that arrived together with the error are still to be read.
        QMetaObject::invokeMethod(
            _socket.get(), [this] { Finish(); }, Qt::QueuedConnection);
    }
}

void WebSocket::Finish() {
    // Both an error and a disconnect can lead here; the first closes, and the rest do nothing, so
    // `onClose` is queued at most once.
    if (_state != State::Closed) {
        // Closed before the abort, so that a disconnect it triggers is ignored.
        SetState(State::Closed);
        _events.push_back(DeferredCall(onClose, static_cast<int>(_socket->closeCode())));
        _socket->abort();
    }
}

} // namespace kavo
