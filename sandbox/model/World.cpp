/*
 * Finds or creates the players' accounts and queues what goes out to their sockets. A name or an
 * address becomes one lower-case key for `accounts`, and a push reaches the sessions whose address
 * equals the one given. Frames and closings wait in `outbox` in the order they were added.
 */
#include "sandbox/model/World.h"

#include "sandbox/Wire.h"

#include <QRegularExpression>

namespace kavo::sandbox {
namespace {

bool IsAddress(const QString& text) {
    static const QRegularExpression pattern("\\A0x[0-9a-fA-F]{40}\\z");
    return pattern.match(text).hasMatch();
}

QString AddressOf(const QString& nameOrAddress) {
    if (IsAddress(nameOrAddress)) {
        return nameOrAddress.toLower();
    }
    // A name maps to the first 40 hex digits of its hash, so the same name leads to the same
    // account.
    return "0x" + QCryptographicHash::hash(nameOrAddress.toUtf8(), QCryptographicHash::Sha256).toHex().left(40);
}

} // namespace

World::World(quint32 seed, Clock clock) : dice(seed, "world"), _seed(seed), _clock(std::move(clock)) {
    const QDateTime midnight = Now().date().startOfDay(Qt::UTC);
    season.end = midnight.addDays(5);
    sale.start = midnight.addDays(-2);
    sale.whitelistEnd = midnight.addDays(-1);
    sale.end = midnight.addDays(30);
}

Account& World::Player(const QString& nameOrAddress) {
    if (Account* known = FindPlayer(nameOrAddress)) {
        return *known;
    }
    const QString address = AddressOf(nameOrAddress);
    // These dice depend on the seed and the address alone, so the stock doesn't hinge on who was
    // created before.
    Account account = Account::Starter(address, DiceFor(address), Now());
    account.username = IsAddress(nameOrAddress) ? QString() : nameOrAddress;
    account.seasonPrize = SeasonPrize{season.index - 1, 8, season.lastTicketsSpent, account.standing};
    // A std::map keeps its elements in place, so the returned reference survives later insertions.
    return accounts[address] = std::move(account);
}

Account* World::FindPlayer(const QString& nameOrAddress) {
    const auto found = accounts.find(AddressOf(nameOrAddress));
    return found == accounts.end() ? nullptr : &found->second;
}

void World::Push(const QString& address, const QString& id, const QJsonValue& data) {
    PushText(address, Compact({{"id", id}, {"data", data}}));
}

void World::PushText(const QString& address, const QByteArray& text) {
    for (const auto& [id, session] : sessions) {
        // Sessions that aren't logged in have an empty address, which must not match.
        if (!address.isEmpty() && session.address == address) {
            outbox.append({id, Outgoing::Frame, text});
        }
    }
}

void World::SignOut(Session& session) {
    const QString address = std::exchange(session.address, {});
    if (address.isEmpty()) {
        return;
    }
    arena.searches.removeIf([&](const Search& search) { return search.address == address; });
    for (Battle& battle : arena.battles) {
        battle.Leave(address);
    }
}

void World::Dismiss(Session& session, const QString& reason) {
    // Must come before SignOut, which clears the address that Push looks for, and before the
    // Close, so that the reason is queued first.
    Push(session.address, "DISCONNECT", QJsonObject{{"info", reason}});
    outbox.append({session.id, Outgoing::Close});
    SignOut(session);
}

} // namespace kavo::sandbox
