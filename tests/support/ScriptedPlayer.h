#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QWebSocket>

#include <functional>

namespace kavo {

/// Runs the event loop until `condition` holds; false when it does not within a few real seconds.
bool PumpUntil(const std::function<bool()>& condition);

/// A player on a bare socket, whom a test drives frame by frame. It moves no clock.
class ScriptedPlayer {
public:
    /// Returns once the socket is open.
    explicit ScriptedPlayer(quint16 port);

    /// These answer the whole reply frame.
    QJsonObject LogIn(const QString& name, const QString& digest = "digest");
    QJsonObject Ask(const QString& id, const QJsonObject& data = {});
    /// The `data` of the reply; a refusal fails the test.
    QJsonValue Get(const QString& id, const QJsonObject& data = {});
    void Send(const QString& id, const QJsonObject& data = {});
    /// Removes and answers the oldest frame of that id, waiting for it if it is still on its way.
    QJsonObject Take(const QString& id);
    bool Has(const QString& id) const;

    void Leave() { _socket.abort(); }
    bool IsConnected() const { return _socket.state() == QAbstractSocket::ConnectedState; }
    qint64 FramesSent() const { return _framesSent; }
    qint64 FramesReceived() const { return _framesReceived; }

    /// When set, answers each round with a card of the hand, which comes lowest first; 0 lets the time run out.
    std::function<int(const QList<int>& hand)> chooseCard;
    /// The id of every frame received, in order.
    QStringList heard;

private:
    void OnFrame(const QJsonObject& frame);

    QList<QJsonObject> _inbox;
    qint64 _framesSent = 0;
    qint64 _framesReceived = 0;
    QWebSocket _socket;
};

} // namespace kavo
