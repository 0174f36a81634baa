#pragma once

#include "sandbox/model/Hero.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMap>

#include <optional>

namespace kavo::sandbox {

enum class Mode { Pve, Pvp };

/// A tree of the farm; it is active while a hero is planted on it.
struct Tree {
    int id = 0;
    int element = 1;
    int health = rules::TreeHealth;
    int silver = 0;
    int gold = 0;
    int fertilizedToday = 0;
    int fertilizingCount = 0;
    QList<qint64> heroIds = {};
};

/// What lies in a player's bags; the lists that no command changes are kept as they are sent.
struct Inventory {
    QMap<int, int> fragments;
    QMap<int, int> materials;
    QJsonArray boxes;
    QJsonArray packs;
    QJsonArray expCards;
    QJsonArray fusionStones;
    QJsonArray trainingHouses;
};

/// What the chain holds for a player, in whole tokens.
struct Wallet {
    qint64 pebran = 0;
    qint64 kavo = 0;
    qint64 solix = 0;
    qint64 busd = 0;
    qint64 allowance = 0;
    qint64 totalClaimed = 0;
    bool isApprovedForAll = false;
};

/// Pebran in the piggy bank.
struct LockedReward {
    QDateTime time;
    int amount = 0;
    QString source;
    bool isClaimed = false;
};

/// A player's figures in one PvP season.
struct Standing {
    int games = 0;
    int wins = 0;
    int ticketsSpent = 0;
    int goldChests = 0;
    int silverChests = 0;
};

/// What a finished season owes a player.
struct SeasonPrize {
    int season = 0;
    int rank = 0;
    int poolTickets = 0;
    Standing standing;
    bool isClaimed = false;
};

/// The rows of a player's histories, as they are sent.
struct Logs {
    QJsonArray battles;
    QJsonArray chests;
    QJsonArray lottery;
    QJsonArray transfers;
};

/// Everything that the sandbox knows about one player.
struct Account {
    QString address;
    QString username;
    /// False until the first login, which sets the password or ties the account to its wallet.
    bool isOpened = false;
    bool hasWallet = false;
    QString masterDigest;
    QString slaveDigest;
    QString nation;
    QDateTime nationChanged;

    int pebran = 0;
    int veko = 0;
    int tickets = 0;
    int keys = 0;
    int energy = 0;
    int energyLevel = 1;
    int luckyPoints = 0;
    int freeRewardsTaken = 0;
    Wallet wallet;
    double withdrawFee = 0.05;
    bool canWithdraw = true;
    bool isWhitelisted = true;

    QList<Hero> heroes;
    QList<qint64> pveTeam;
    QList<qint64> pvpTeam;
    QList<Tree> trees;
    Inventory inventory;
    QList<LockedReward> rewards;
    Standing standing;
    std::optional<SeasonPrize> seasonPrize;
    Logs logs;

    /// An account that can try everything.
    static Account Starter(const QString& address, Dice dice, const QDateTime& now);

    bool Owns(qint64 heroId) const;
    /// Refuses an id that the player does not own.
    Hero& HeroWithId(qint64 id);
    Tree& TreeWithId(int id);
    /// Changes the hero's parts as far as needed to give it an id of its own.
    Hero& AddHero(Hero hero, Dice& dice);
    void RemoveHero(qint64 id);

    QList<qint64>& TeamIds(Mode mode) { return mode == Mode::Pvp ? pvpTeam : pveTeam; }
    /// The owned heroes among `ids`, as they fight in that mode.
    QList<Hero> Team(const QList<qint64>& ids, Mode mode);

    void SpendPebran(qint64 amount);
    void SpendVeko(qint64 amount);
    void SpendEnergy(qint64 amount);
    void Receive(const rules::Drop& drop);
};

} // namespace kavo::sandbox
