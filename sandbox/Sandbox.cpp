/*
 * Takes in socket frames, HTTP requests, console lines and clock ticks, and runs each through the
 * handlers that the features put into _routes. Those work on the one _world, and whatever is to go
 * out to sockets waits in its outbox until Flush hands it to the server, so an entry point that
 * may queue something ends with Flush. HTTP answers skip the outbox and are returned directly.
 * Overrides, holds, repeats and kept-back frames are one-shot requests, used up by the next frame
 * or request they match.
 */
#include "sandbox/Sandbox.h"

namespace kavo::sandbox {

// The members are built in the order the class declares them: _world first, since _lastTick reads
// its clock, and _server last, since its callbacks reach into all the others. It is also destroyed
// first, for the same reason.
Sandbox::Sandbox(quint32 seed, World::Clock clock)
    : _world(seed, std::move(clock)), _lastTick(_world.Now()),
      _server({std::bind_front(&Sandbox::OnOpened, this), std::bind_front(&Sandbox::OnFrame, this),
               std::bind_front(&Sandbox::OnClosed, this), std::bind_front(&Sandbox::OnRequest, this)}) {
    for (const auto add : {AddLogin, AddGameConfig, AddBank, AddEnergy, AddHeroes, AddHeroMaking, AddArena, AddSeason,
                           AddChests, AddLottery, AddTrees}) {
        add(_routes);
    }
}

bool Sandbox::Listen(quint16 port) {
    // With port 0 the system picks one, so the bound port is kept rather than the one asked for; 0
    // from listen means failure.
    _port = _server.listen(QHostAddress::LocalHost, port);
    return _port != 0;
}

void Sandbox::Tick() {
    const QDateTime now = _world.Now();
    // Each span starts where the last one ended, so no period boundary is missed or counted twice.
    // With a period of 60, ticks at seconds 59, 61 and 119 give 1 and then 0 boundaries.
    const Elapsed elapsed{std::exchange(_lastTick, now), now};
    for (const auto tick : std::as_const(_routes.ticks)) {
        tick(_world, elapsed);
    }
    Flush();
}

QString Sandbox::Command(const QString& line) {
    // An empty line still splits into one empty word, so there is always a name to take below.
    // "@alice late X" becomes playerName "alice", name "late" and words "X"; a lone "@alice" is
    // left as the command name and matches nothing.
    Order order{_world, {}, line.simplified().split(' ')};
    if (order.words.size() > 1 && order.words.first().startsWith('@')) {
        order.playerName = order.words.takeFirst().sliced(1);
    }
    const QString name = order.words.takeFirst();
    if (name == "help") {
        return Help();
    }
    if (name == "hold") {
        if (order.words.size() != 1) {
            return "error: expected one command id (hold ID)";
        }
        // An override without text is what IsHeld takes for a hold.
        AnswerNext(order.words.first(), {});
        return "ok";
    }
    if (name == "repeat") {
        if (order.words.size() != 1) {
            return "error: expected one command id (repeat ID)";
        }
        RepeatNext(order.words.first());
        return "ok";
    }
    if (name == "after") {
        if (order.words.size() != 2) {
            return "error: expected two command ids (after ID LATER)";
        }
        SendAfter(order.words[0], order.words[1]);
        return "ok";
    }
    if (name == "late") {
        if (order.words.size() != 1) {
            return "error: expected one command id (late ID)";
        }
        // Held frames are appended, so the first match from the front is the oldest.
        for (qsizetype held = 0; held < _held.size(); ++held) {
            if (_held[held].id == order.words.first()) {
                // Whoever plays now hears it, on whatever link they have: the frame belongs to no one.
                _world.PushText(order.Player().address, _held.takeAt(held).text);
                Flush();
                return "ok";
            }
        }
        return "error: nothing of that id is held";
    }
    for (const Routes::ConsoleCommand& command : std::as_const(_routes.console)) {
        // The first word of the usage text is the command's name, so changing that text can rename
        // the command.
        if (command.usage.section(' ', 0, 0) != name) {
            continue;
        }
        try {
            command.run(order);
        } catch (const Refusal& refusal) {
            return QString("error: %1 (%2)").arg(refusal.text, command.usage);
        }
        Flush();
        return "ok";
    }
    return "error: no such command; try help";
}

void Sandbox::RefuseNext(const QString& name, const QString& errorText) {
    // Refusals, texts and holds for one name share a queue and are used in the order they were
    // asked for.
    _overrides[name].append({true, errorText.toUtf8()});
}

void Sandbox::AnswerNext(const QString& name, const QByteArray& text) {
    _overrides[name].append({false, text});
}

void Sandbox::RepeatNext(const QString& id) {
    // Requests add up: two of them double the next two frames of that id.
    ++_repeats[id];
}

void Sandbox::SendAfter(const QString& id, const QString& later) {
    // Several requests for one id stand side by side, and each frame of that id that is kept back
    // uses up one.
    _sendAfter.insert(id, later);
}

void Sandbox::Push(const QString& nameOrAddress, const QByteArray& frame) {
    _world.PushText(Player(nameOrAddress).address, frame);
    Flush();
}

QList<Sandbox::Frame> Sandbox::Received(const QString& id) const {
    QList<Frame> frames = _received;
    frames.removeIf([&](const Frame& frame) { return frame.id != id; });
    return frames;
}

void Sandbox::OnOpened(int socket) {
    // OnFrame and OnClosed look the session up with at(), which throws if there is none, so the
    // entry has to exist from here until OnClosed erases it.
    _world.sessions[socket] = {.id = socket};
    report(QString("connection %1 opened").arg(socket));
}

void Sandbox::OnFrame(int socket, const QString& text) {
    Session& session = _world.sessions.at(socket);
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    // Copies the address before the command runs: a login is recorded under the address held
    // before it, and the comparison below can tell that it changed.
    const Frame received{session.address, frame["id"].toString(), frame["data"].toObject(), text};
    ++_framesReceived;
    if (_keepRecord) {
        _received.append(received);
    }
    if (!std::exchange(session.hasSpoken, true)) {
        // The id is the client's own text, so line breaks are flattened and it is cut to 40
        // characters to stay one short log line.
        report(QString("connection %1 began with %2").arg(socket).arg(received.id.simplified().left(40)));
    }
    // These are counted and recorded but get no reply.
    if (received.id.isEmpty() || received.id == "P") {
        return;
    }
    if (const QByteArray reply = Reply(session, received.id, received.data); !reply.isEmpty()) {
        // Put in front, so that the client hears the reply before any push its command queued.
        _world.outbox.prepend({socket, Outgoing::Frame, reply});
    }
    if (session.address != received.address) {
        report(QString("connection %1 logged in as %2").arg(socket).arg(session.address));
    }
    Flush();
}

void Sandbox::OnClosed(int socket) {
    // Signing out needs the session, so it comes before the erase that destroys it.
    _world.SignOut(_world.sessions.at(socket));
    _world.sessions.erase(socket);
    report(QString("connection %1 closed").arg(socket));
    Flush();
}

Server::Answer Sandbox::OnRequest(const QUrl& url, const QByteArray& body) {
    if (_keepRecord) {
        _requests.append({url, body});
    }
    const bool isRpc = url.path() == "/rpc";
    // Parsed outside the try, so that the catch can still echo the request's id. A body that is
    // not JSON gives an empty object.
    const QJsonObject rpc = QJsonDocument::fromJson(body).object();
    try {
        // An override is looked up by path and comes before any handler. Holds do not apply here:
        // an empty text is simply sent as an empty body.
        if (const auto text = TakeOverride(url.path())) {
            return {200, *text};
        }
        if (isRpc) {
            return {200, Compact({{"jsonrpc", "2.0"}, {"id", rpc["id"]}, {"result", ReadContract(_world, rpc)}})};
        }
        if (const auto answer = _routes.paths.value(url.path())) {
            return {200, Compact(answer(_world, QUrlQuery(url)))};
        }
        return {404, Compact({{"error_code", 1}, {"message", "Unknown path"}})};
    } catch (const Refusal& refusal) {
        // A refused contract read is still status 200 with an error member, as JSON-RPC expects,
        // while a refused REST path is a 400.
        if (isRpc) {
            const QJsonObject error{{"code", -32000}, {"message", refusal.text}};
            return {200, Compact({{"jsonrpc", "2.0"}, {"id", rpc["id"]}, {"error", error}})};
        }
        return {400, Compact({{"error_code", 1}, {"message", refusal.text}})};
    }
}

QByteArray Sandbox::Reply(Session& session, const QString& id, const QJsonObject& data) {
    if (IsHeld(id)) {
        // The server did what it was asked, and its answer waits for `late`.
        _held.append({id, Reply(session, id, data)});
        // Empty tells OnFrame that there is nothing to send now.
        return {};
    }
    try {
        // Comes before the maintenance check, so a prepared answer is given even then, and the
        // command itself does not run.
        if (const auto text = TakeOverride(id)) {
            return *text;
        }
        Require(!_world.isUnderMaintenance, "The server is under maintenance");
        // Has to come before the lookup with [], which would insert a null function for an unknown
        // id and then call it.
        Require(_routes.commands.contains(id), "Unknown command");
        return Compact({{"id", id}, {"data", _routes.commands[id]({_world, session, data})}});
    } catch (const Refusal& refusal) {
        return Compact({{"id", id}, {"error", refusal.text}});
    }
}

std::optional<QByteArray> Sandbox::TakeOverride(const QString& name) {
    // An empty optional means no override, which differs from one whose text is empty.
    if (_overrides.value(name).isEmpty()) {
        return {};
    }
    // Taken off the queue before Require can throw, so a refusal is used up as well.
    const Override next = _overrides[name].takeFirst();
    Require(!next.isRefusal, QString::fromUtf8(next.text));
    return next.text;
}

bool Sandbox::IsHeld(const QString& id) {
    QList<Override>& overrides = _overrides[id];
    // Only the front of the queue counts: with a refusal and then a hold waiting, the first use is
    // refused and the second is held.
    if (overrides.isEmpty() || overrides.first().isRefusal || !overrides.first().text.isEmpty()) {
        return false;
    }
    overrides.removeFirst();
    return true;
}

QString Sandbox::Help() const {
    QString help = "A command acts on the player who logged in last, or on the one named before it: @NAME COMMAND";
    // These commands are handled in Command itself and are not in _routes.console, so they are
    // listed by hand. The width of 39 lines up the help texts.
    help +=
        QString("\n  %1 %2").arg(QString("hold ID").leftJustified(39), "leave the next reply or push of an id unsent");
    help +=
        QString("\n  %1 %2").arg(QString("repeat ID").leftJustified(39), "send the next reply or push of an id twice");
    help += QString("\n  %1 %2")
                .arg(QString("after ID LATER").leftJustified(39),
                     "send the next reply or push of an id after the next of another");
    help += QString("\n  %1 %2")
                .arg(QString("late ID").leftJustified(39),
                     "send the player, late, the oldest reply or push of an id that was held");
    for (const Routes::ConsoleCommand& command : _routes.console) {
        help += QString("\n  %1 %2").arg(command.usage.leftJustified(39), command.help);
    }
    return help;
}

void Sandbox::Flush() {
    // Ending a socket may report back at once and queue more.
    while (!_world.outbox.isEmpty()) {
        // Removed before it is acted on, so that a nested Flush, reached through OnClosed, does
        // not handle it again.
        const Outgoing next = _world.outbox.takeFirst();
        switch (next.kind) {
        case Outgoing::Frame: {
            // Read from the text itself, because a text given to AnswerNext may carry another id
            // than the command it answers.
            const QString id = QJsonDocument::fromJson(next.text).object()["id"].toString();
            if (IsHeld(id)) {
                _held.append({id, next.text});
                break;
            }
            // After "after A B", frame A is parked here until Send has passed a B to the same
            // session. The hold is checked first, so a held frame leaves this request in place.
            if (const auto later = _sendAfter.find(id); later != _sendAfter.end()) {
                _keptBack.append({later.value(), next});
                _sendAfter.erase(later);
                break;
            }
            Send(next, id);
            break;
        }
        case Outgoing::Close:
            _server.Close(next.session);
            break;
        case Outgoing::Drop:
            _server.Drop(next.session);
            break;
        }
    }
}

void Sandbox::Send(const Outgoing& frame, const QString& id) {
    // The count is looked at with value() first, so that ids without a repeat add no entry to the
    // map.
    const int copies = _repeats.value(id) > 0 && _repeats[id]-- > 0 ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        _framesSent += _server.Send(frame.session, frame.text) ? 1 : 0;
    }
    // Then what was kept back for it, in the order it was kept.
    for (qsizetype kept = 0; kept < _keptBack.size();) {
        if (_keptBack[kept].until == id && _keptBack[kept].frame.session == frame.session) {
            // Copied out before sending, since the nested Send may itself remove entries; the scan
            // restarts at 0 for the same reason. If A waits for B and B for C, sending C releases
            // B, which releases A.
            const Outgoing due = _keptBack.takeAt(kept).frame;
            Send(due, QJsonDocument::fromJson(due.text).object()["id"].toString());
            kept = 0;
        } else {
            ++kept;
        }
    }
}

} // namespace kavo::sandbox
