#pragma once

#include "sandbox/Routes.h"
#include "sandbox/Server.h"
#include "sandbox/features/Features.h"

namespace kavo::sandbox {

/// Stands in for the game server, the REST API and a chain node, in memory and on one loopback port.
class Sandbox {
public:
    /// A frame from a client; `address` is who was logged in on its socket.
    struct Frame {
        QString address;
        QString id;
        QJsonObject data;
        QString text;
    };

    /// A REST request or a contract read.
    struct Request {
        QUrl url;
        QByteArray body;
    };

    Sandbox(quint32 seed, World::Clock clock);

    /// Port 0 takes any free one.
    bool Listen(quint16 port = 0);
    quint16 Port() const { return _port; }
    /// Does what has fallen due by the clock; the sandbox has no timer of its own.
    void Tick();
    /// Runs one console line; the answer is "ok", the help, or starts with "error".
    QString Command(const QString& line);

    World& State() { return _world; }
    Account& Player(const QString& nameOrAddress) { return _world.Player(nameOrAddress); }

    /// Refuses the next use of a command id, a REST path or "/rpc", changing nothing.
    void RefuseNext(const QString& name, const QString& errorText);
    /// Answers it with this very frame or body instead. A command given no text is held: done, and its reply kept back
    /// until `late ID`.
    void AnswerNext(const QString& name, const QByteArray& text);
    /// Sends the next reply or push of that id twice.
    void RepeatNext(const QString& id);
    /// Keeps the next reply or push of `id` back until the next frame of `later` has gone to the same client, so
    /// that the client hears the two the other way round.
    void SendAfter(const QString& id, const QString& later);
    void Push(const QString& nameOrAddress, const QByteArray& frame);

    /// Whether the frames and requests received are kept for `Received` and `Requests`, as tests read them; a sandbox
    /// that serves for hours keeps only their count.
    void KeepRecord(bool keep) { _keepRecord = keep; }
    const QList<Frame>& Received() const { return _received; }
    QList<Frame> Received(const QString& id) const;
    const QList<Request>& Requests() const { return _requests; }
    qint64 FramesReceived() const { return _framesReceived; }
    qint64 FramesSent() const { return _framesSent; }
    qint64 OpenSockets() const { return std::ssize(_world.sessions); }

    /// Hears of each connection and login, in a line fit for a log.
    std::function<void(const QString&)> report = [](const QString&) {};

private:
    struct Override {
        bool isRefusal = false;
        QByteArray text;
    };

    /// A reply or a push that a hold kept back.
    struct Held {
        QString id;
        QByteArray text;
    };

    void OnOpened(int socket);
    void OnFrame(int socket, const QString& text);
    void OnClosed(int socket);
    Server::Answer OnRequest(const QUrl& url, const QByteArray& body);
    QByteArray Reply(Session& session, const QString& id, const QJsonObject& data);
    /// The text that replaces this answer, if any; throws the refusal that was asked for.
    std::optional<QByteArray> TakeOverride(const QString& name);
    /// Whether a reply or push of this id is held, which uses up the hold.
    bool IsHeld(const QString& id);
    void Send(const Outgoing& frame, const QString& id);
    QString Help() const;
    void Flush();

    World _world;
    Routes _routes;
    QDateTime _lastTick;
    QMap<QString, QList<Override>> _overrides;
    QMap<QString, int> _repeats;
    /// What `SendAfter` asked for: by id, the id of the frame that goes first.
    QMultiMap<QString, QString> _sendAfter;
    /// The frames kept back, each until a frame of that id has gone to its client.
    struct KeptBack {
        QString until;
        Outgoing frame;
    };
    QList<KeptBack> _keptBack;
    QList<Held> _held;
    QList<Frame> _received;
    QList<Request> _requests;
    bool _keepRecord = true;
    qint64 _framesReceived = 0;
    qint64 _framesSent = 0;
    quint16 _port = 0;
    Server _server;
};

} // namespace kavo::sandbox
