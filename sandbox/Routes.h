#pragma once

#include "sandbox/Refusal.h"
#include "sandbox/Wire.h"
#include "sandbox/model/World.h"

#include <QUrlQuery>

namespace kavo::sandbox {

/// One command from a socket.
struct Call {
    World& world;
    Session& session;
    const QJsonObject data;

    /// Refuses a socket that has not logged in.
    Account& Player() const;
};

/// One line from the console.
struct Order {
    World& world;
    QString playerName;
    QStringList words;

    /// The player named with "@", or else the one who logged in last.
    Account& Player() const;
    QString Text(const QString& fallback) const { return words.isEmpty() ? fallback : words.join(' '); }
    /// Without a fallback the argument is required.
    qint64 Number(int index, std::optional<qint64> fallback = {}) const;
    int Amount(int index, std::optional<int> fallback = {}) const;
};

/// The span of time that one tick covers.
struct Elapsed {
    QDateTime from;
    QDateTime to;

    qint64 Boundaries(int periodSeconds) const {
        return to.toSecsSinceEpoch() / periodSeconds - from.toSecsSinceEpoch() / periodSeconds;
    }
};

/// What the features answer: socket commands, REST paths, console lines and the passing of time.
struct Routes {
    struct ConsoleCommand {
        QString usage;
        QString help;
        void (*run)(const Order&);
    };

    QMap<QString, QJsonValue (*)(const Call&)> commands;
    QMap<QString, QJsonObject (*)(World&, const QUrlQuery&)> paths;
    QList<ConsoleCommand> console;
    QList<void (*)(World&, const Elapsed&)> ticks;
};

} // namespace kavo::sandbox
