#pragma once

#include "sandbox/battle/Battle.h"
#include "sandbox/model/Account.h"

#include <list>
#include <map>

namespace kavo::sandbox {

/// One socket and who is logged in on it.
struct Session {
    int id = 0;
    QString address = {};
    QString role = {};
    QString walletAddress = {};
    QString nonce = {};
    QString token = {};
    bool hasSpoken = false;
};

/// The running PvP season, in which stand-in rivals fill the leaderboard.
struct Season {
    int index = 7;
    QDateTime end;
    int ticketsSpent = 12400;
    int lastTicketsSpent = 15800;
    int rivals = 60;
};

/// A lottery ticket.
struct Ticket {
    QString owner;
    qint64 number = 0;
};

/// The outcome of one lottery cycle; a ticket's rank is its place in the list.
struct Draw {
    int ticketsSold = 0;
    QList<Ticket> jackpot;
    QList<Ticket> daily;
};

/// The lottery, whose cycles are numbered from the Unix epoch.
struct Lottery {
    /// Must divide a day, and be set before the client loads the configuration.
    int cycleSeconds = 24 * 3600;
    int closedSeconds = 10 * 60;
    int jackpot = 250000;
    int strangersTickets = 400;
    /// Makes the players' tickets take the first daily ranks.
    bool favoursPlayers = false;
    QList<Ticket> tickets;
    /// A past cycle that is missing here is made up when it is asked for.
    std::map<qint64, Draw> draws;
};

/// The sale of trees.
struct TreeSale {
    QDateTime start;
    QDateTime whitelistEnd;
    QDateTime end;
    int remaining = 250;
};

/// A player who waits for a PvP opponent.
struct Search {
    QString address;
    int stake = 0;
    QDateTime since;
};

/// Who is searching and who is fighting.
struct Arena {
    /// When false, a search waits for a second client, and ends without an opponent if none comes.
    bool hasStandIn = true;
    Pacing pacing;
    /// Used up by the next battle against the bot or the stand-in.
    BattlePlan next;
    QList<Search> searches;
    std::list<Battle> battles;
};

/// A frame on its way to a socket, or the end of that socket.
struct Outgoing {
    enum Kind { Frame, Close, Drop };

    int session = 0;
    Kind kind = Frame;
    QByteArray text = {};
};

/// The whole state of the sandbox, open for a test to read and arrange.
class World {
public:
    using Clock = std::function<QDateTime()>;

    World(quint32 seed, Clock clock);

    QDateTime Now() const { return _clock().toUTC(); }
    Dice DiceFor(const QString& topic) const { return {_seed, topic}; }
    /// The address of a made-up player, or the name that every one of them goes by.
    QString Stranger(Dice& dice) const {
        const QString address = dice.Address();
        return strangerName.isEmpty() ? address : strangerName;
    }

    /// The account of a user name or an address, stocked at its first mention.
    Account& Player(const QString& nameOrAddress);
    Account* FindPlayer(const QString& nameOrAddress);

    /// Queues a frame for the player's socket, if there is one; it leaves after the reply in hand.
    void Push(const QString& address, const QString& id, const QJsonValue& data);
    void PushText(const QString& address, const QByteArray& text);
    /// Logs the session out, which also ends its search or battle.
    void SignOut(Session& session);
    /// Tells the session why, and closes its socket.
    void Dismiss(Session& session, const QString& reason);

    Dice dice;
    std::map<QString, Account> accounts;
    std::map<int, Session> sessions;
    QList<Outgoing> outbox;
    QString lastLogin;
    QString release = "1.0.0";
    /// Given to the rivals of the leaderboard, the arena's stand-in and the holders of the other lottery tickets.
    QString strangerName;
    bool isUnderMaintenance = false;
    int chestLandFragments = 7420;
    /// The next mystery chests hold these; after them, chance decides.
    QList<rules::Drop> nextChests;
    Season season;
    Lottery lottery;
    TreeSale sale;
    Arena arena;

private:
    quint32 _seed;
    Clock _clock;
};

} // namespace kavo::sandbox
