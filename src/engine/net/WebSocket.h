#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>

class QWebSocket;

namespace kavo {

struct Traffic;

/// One WebSocket connection, whose events wait in a queue until the frame loop asks for them.
class WebSocket {
public:
    enum class State { New, Connecting, Open, Closed };

    std::function<void()> onOpen;
    /// A text or a binary message, as its bytes.
    std::function<void(const QByteArray& message)> onMessage;
    std::function<void(const QString& message)> onError;
    /// The last event of every connection, also of one that never opened.
    std::function<void(int closeCode)> onClose;

    explicit WebSocket(QUrl url);
    ~WebSocket();

    void Connect();
    /// Ends the connection and drops its queued events; no handler is called any more.
    void Detach();
    /// Answers whether the socket was open; when it is not, the text is dropped.
    bool SendText(const QString& text);
    /// Calls the handlers, in the order things happened. A handler may detach the socket but must not destroy it.
    void DispatchMessageQueue();

    State GetState() const { return _state; }

private:
    void SetState(State state);
    void Receive(const QByteArray& message);
    void Fail(const QString& reason);
    void Finish();

    QUrl _url;
    Traffic& _traffic;
    State _state = State::New;
    std::deque<std::function<void()>> _events;
    std::unique_ptr<QWebSocket> _socket;
};

} // namespace kavo
