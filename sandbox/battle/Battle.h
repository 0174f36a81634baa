#pragma once

#include "sandbox/model/Account.h"

#include <chrono>

namespace kavo::sandbox {

class World;

/// How long each moment of a search and a battle lasts, chosen so that a person can follow it.
struct Pacing {
    std::chrono::milliseconds standIn{4000};
    std::chrono::milliseconds search{30000};
    std::chrono::milliseconds entrance{4000};
    std::chrono::milliseconds phase{2500};
    std::chrono::milliseconds round{20000};
    std::chrono::milliseconds reveal{800};
    std::chrono::milliseconds attack{4500};
};

/// What is settled beforehand about a battle; whatever is left open goes by chance.
struct BattlePlan {
    /// For the player, provided that they play their cards.
    enum Outcome { Open, Win, Lose, Draw };
    /// As a rival's card: the same as the player's, which makes the round a draw.
    static constexpr int SameCard = 0;

    Outcome outcome = Open;
    /// The boss's element, 1 to 5.
    int boss = 0;
    /// The rival's first cards.
    QList<int> rivalCards = {};
    std::optional<bool> isCritical = {};
};

/// One side of a battle.
struct Fighter {
    QString id;
    QString nation;
    QList<Hero> team;
    /// Null for the bot and the stand-in rival.
    Account* account = nullptr;
    QList<int> played = {};
    int card = 0;
    int damage = 0;
    int loseStreak = 0;
    bool hasLastHit = false;
};

/// Two teams and a boss: each round the higher card hits, until the boss falls or the ten cards are played.
class Battle {
public:
    /// Announces the battle; only the second fighter may be without an account.
    Battle(World& world, Mode mode, int stake, std::array<Fighter, 2> fighters, BattlePlan plan);

    bool IsOver() const { return _step == Step::Over; }
    bool Has(const QString& id) const;
    const QString& OpponentOf(const QString& id) const { return _fighters[_fighters[0].id == id ? 1 : 0].id; }

    void Tick();
    void SelectCard(const QString& id, int card);
    void Leave(const QString& id);
    /// Plays the remaining rounds unseen.
    void Skip();
    void Tell(const QString& command, const QJsonValue& data);

private:
    enum class Step { Phase, Round, Attack, End, Over };

    void Schedule(Step step, std::chrono::milliseconds delay);
    void StartRound();
    QJsonObject Attack();
    void End(const QString& leaver);
    QList<int> Unplayed(const Fighter& fighter) const;
    QList<int> Hand(const Fighter& fighter) const;
    int RivalCard();
    int Damage(const Fighter& attacker, bool isCritical) const;
    double Score(const Fighter& fighter) const;

    World& _world;
    Mode _mode;
    int _stake;
    std::array<Fighter, 2> _fighters;
    BattlePlan _plan;
    QList<int> _deck{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int _fullHealth;
    int _health;
    int _round = 0;
    Step _step = Step::Phase;
    QDateTime _due;
};

} // namespace kavo::sandbox
