/*
 * Plays one client of a server on this machine, with JSON frames over a web socket. Received
 * frames gather in one inbox, and only while the event loop runs, which is why each wait goes
 * through `PumpUntil`. `Take` picks frames out by id, so they may arrive in another order than the
 * test asks for them.
 */
#include "support/ScriptedPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QThread>

#include <gtest/gtest.h>

namespace kavo {

bool PumpUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    // The condition is tried before the deadline, so one that already holds succeeds without
    // running an event.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return true;
}

ScriptedPlayer::ScriptedPlayer(quint16 port) {
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, &_socket,
                     [this](const QString& text) { OnFrame(QJsonDocument::fromJson(text.toUtf8()).object()); });
    _socket.open(QUrl(QString("ws://127.0.0.1:%1/socket.io").arg(port)));
    EXPECT_TRUE(PumpUntil([this] { return IsConnected(); })) << "the scripted player could not connect";
}

QJsonObject ScriptedPlayer::LogIn(const QString& name, const QString& digest) {
    return Ask("LOGIN_BY_PASSWORD", {{"address", name}, {"masterPassword", digest}});
}

QJsonObject ScriptedPlayer::Ask(const QString& id, const QJsonObject& data) {
    // Replies are matched by id alone: a frame of this id left from earlier would be taken for the
    // new reply.
    _inbox.removeIf([&](const QJsonObject& frame) { return frame["id"] == id; });
    Send(id, data);
    return Take(id);
}

QJsonValue ScriptedPlayer::Get(const QString& id, const QJsonObject& data) {
    const QJsonObject reply = Ask(id, data);
    EXPECT_FALSE(reply.contains("error")) << qPrintable(id + ": " + reply["error"].toString());
    return reply["data"];
}

void ScriptedPlayer::Send(const QString& id, const QJsonObject& data) {
    QJsonObject frame{{"id", id}};
    if (!data.isEmpty()) {
        frame["data"] = data;
    }
    _socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    // Writes now what the socket will accept, instead of leaving it until the event loop next
    // runs.
    _socket.flush();
    ++_framesSent;
}

QJsonObject ScriptedPlayer::Take(const QString& id) {
    if (!PumpUntil([&] { return Has(id); })) {
        ADD_FAILURE() << "no frame " << qPrintable(id) << " came";
        return {};
    }
    // `Has` has just held and no event has run since, so the search finds a frame and the index is
    // valid.
    const auto frame = std::ranges::find_if(_inbox, [&](const QJsonObject& each) { return each["id"] == id; });
    return _inbox.takeAt(frame - _inbox.begin());
}

bool ScriptedPlayer::Has(const QString& id) const {
    return std::ranges::any_of(_inbox, [&](const QJsonObject& frame) { return frame["id"] == id; });
}

void ScriptedPlayer::OnFrame(const QJsonObject& frame) {
    ++_framesReceived;
    heard.append(frame["id"].toString());
    _inbox.append(frame);
    // The frame is in the inbox by now, so a test can still `Take` a round that was answered here.
    if (frame["id"] != "START_ROUND" || !chooseCard) {
        return;
    }
    QList<int> hand;
    for (const QJsonValue card : frame["data"]["cardNumbers"].toArray()) {
        hand.append(card.toInt());
    }
    if (const int card = chooseCard(hand); card != 0) {
        Send("SELECT_CARD", {{"cardNumber", card}});
    }
}

} // namespace kavo
