/*
 * Runs a battle of two teams against a boss as a state machine driven by the clock. A call of Tick
 * performs at most one step, once its time has come, and Schedule sets what follows: a phase
 * opens, a round starts, Attack compares the cards, and End pays both sides. Between ticks
 * SelectCard can bring an attack forward, while Leave and Skip go straight to End. A card of 0
 * means that none is chosen, and _round counts the rounds started.
 */
#include "sandbox/battle/Battle.h"

#include "sandbox/Refusal.h"
#include "sandbox/battle/Spoils.h"
#include "sandbox/model/LogRows.h"
#include "sandbox/model/World.h"

#include <algorithm>

namespace kavo::sandbox {
namespace {

constexpr int HandSize = 5;
constexpr int RoundsPerPhase = 3;
constexpr int LastPhase = 3;
constexpr int HitsToFellTheBoss = 7;
constexpr int LastHitScore = 10;

// Rounds count from 1: 1 to 3 are phase 1, 4 to 6 phase 2, and 7 to 10 phase 3, where the cap
// keeps round 10 from opening a fourth.
int PhaseOf(int round) {
    return std::min((round - 1) / RoundsPerPhase + 1, LastPhase);
}

double PhaseDamage(int phase) {
    return 0.75 + 0.25 * phase;
}

QJsonObject Introduce(const Fighter& fighter) {
    QJsonArray heroes;
    for (const Hero& hero : fighter.team) {
        heroes.append(hero.ToJson(static_cast<int>(heroes.size()) + 1));
    }
    return {{"id", fighter.id},
            {"nation", fighter.nation},
            {"selectedHeros", heroes},
            {"heroTeamPower", TeamPower(fighter.team)}};
}

} // namespace

// Members are initialised in the order of their declaration, so the health can be worked out from
// _fighters once the argument has been moved into it. It comes to seven times the average team
// power: two teams of 1000 face 7000.
Battle::Battle(World& world, Mode mode, int stake, std::array<Fighter, 2> fighters, BattlePlan plan)
    : _world(world), _mode(mode), _stake(stake), _fighters(std::move(fighters)), _plan(std::move(plan)),
      _fullHealth((TeamPower(_fighters[0].team) + TeamPower(_fighters[1].team)) * HitsToFellTheBoss / 200 * 100),
      _health(_fullHealth) {
    _world.dice.Shuffle(_deck);
    const int boss = _plan.boss != 0 ? _plan.boss : _world.dice.Between(1, rules::Elements);
    Tell("START_GAME", QJsonObject{{"boss", QJsonObject{{"faction", boss}, {"healthInit", _fullHealth}}},
                                   {"players", ToArray(_fighters, Introduce)}});
    Schedule(Step::Phase, _world.arena.pacing.entrance);
}

bool Battle::Has(const QString& id) const {
    return !IsOver() && (_fighters[0].id == id || _fighters[1].id == id);
}

void Battle::Tick() {
    if (_world.Now() < _due) {
        return;
    }
    const Pacing& pacing = _world.arena.pacing;
    switch (_step) {
    case Step::Phase: {
        const int phase = PhaseOf(_round + 1);
        Tell("START_PHASE", QJsonObject{{"phaseIndex", phase}, {"damagePercent", PhaseDamage(phase)}});
        Schedule(Step::Round, pacing.phase);
        break;
    }
    case Step::Round:
        StartRound();
        break;
    case Step::Attack:
        Tell("ATTACK_BOSS", Attack());
        if (_health == 0 || _round == _deck.size()) {
            Schedule(Step::End, pacing.attack);
        } else {
            // _round still names the round just played: after round 3 a new phase is announced
            // first, while after round 9 round 10 follows directly.
            Schedule(PhaseOf(_round + 1) != PhaseOf(_round) ? Step::Phase : Step::Round, pacing.attack);
        }
        break;
    case Step::End:
        End({});
        break;
    case Step::Over:
        break;
    }
}

void Battle::SelectCard(const QString& id, int card) {
    Fighter& fighter = _fighters[_fighters[0].id == id ? 0 : 1];
    Require(_step == Step::Attack, "The round is over");
    Require(fighter.card == 0, "You have already selected a card");
    Require(Hand(fighter).contains(card), "That card is not in your hand");
    fighter.card = card;
    // A side without an account is not waited for, as Attack picks its card. With two accounts,
    // the first choice leaves the round's timeout running and the second cuts it to the reveal
    // pause.
    if (std::ranges::all_of(_fighters, [](const Fighter& each) { return each.card != 0 || !each.account; })) {
        Schedule(Step::Attack, _world.arena.pacing.reveal);
    }
}

void Battle::Leave(const QString& id) {
    if (Has(id) && !IsOver()) {
        // Once the last hit has landed, leaving no longer changes the result.
        const bool isWalkover = _step != Step::End;
        if (isWalkover && _mode == Mode::Pvp) {
            _world.Push(OpponentOf(id), "CANCEL_GAME", "Your opponent left the game");
        }
        // An empty leaver makes End judge by damage instead of giving the battle to the one who
        // stayed.
        End(isWalkover ? id : QString());
    }
}

void Battle::Skip() {
    Require(_mode == Mode::Pve, "Only a PvE battle can be skipped");
    // In the Attack step the current round is counted but not yet fought, so it is taken back and
    // played in the loop: 4 becomes 3, then 4 again.
    _round -= _step == Step::Attack ? 1 : 0;
    while (_health > 0 && _round < _deck.size()) {
        ++_round;
        _fighters[0].card = _world.dice.Pick(Hand(_fighters[0]));
        Attack();
    }
    End({});
}

void Battle::Tell(const QString& command, const QJsonValue& data) {
    for (const Fighter& fighter : _fighters) {
        _world.Push(fighter.id, command, data);
    }
}

void Battle::Schedule(Step step, std::chrono::milliseconds delay) {
    _step = step;
    _due = _world.Now().addMSecs(delay.count());
}

void Battle::StartRound() {
    ++_round;
    const auto timeout = _world.arena.pacing.round;
    for (const Fighter& fighter : _fighters) {
        _world.Push(fighter.id, "START_ROUND",
                    QJsonObject{{"roundIndex", _round},
                                {"cardNumbers", ToArray(Hand(fighter))},
                                {"roundTimeout", static_cast<int>(timeout.count())}});
    }
    Schedule(Step::Attack, timeout);
}

QJsonObject Battle::Attack() {
    auto& [first, second] = _fighters;
    if (!second.account) {
        second.card = RivalCard();
    }
    QString attackerId = "";
    int damage = 0;
    bool isCritical = false;
    // Two zeros are equal as well, so a round in which neither side chose is a draw; a lone 0
    // loses to any card.
    if (first.card == second.card) {
        first.loseStreak = 0;
        second.loseStreak = 0;
    } else {
        Fighter& attacker = first.card > second.card ? first : second;
        Fighter& loser = first.card > second.card ? second : first;
        attackerId = attacker.id;
        isCritical = _plan.isCritical.value_or(_world.dice.Chance(attacker.team.first().CritRate()));
        // The cap keeps _health from falling below 0, which the tests for 0 rely on. Damage reads
        // the attacker's losing streak, so it has to run before the streak is reset.
        damage = std::min(Damage(attacker, isCritical), _health);
        _health -= damage;
        attacker.damage += damage;
        attacker.hasLastHit = _health == 0;
        attacker.loseStreak = 0;
        ++loser.loseStreak;
    }
    QJsonArray cards;
    for (Fighter& fighter : _fighters) {
        cards.append(QJsonObject{{"playerId", fighter.id}, {"selectedCard", fighter.card}});
        // Only a chosen card is used up. The reset to 0 lets SelectCard accept a card in the next
        // round.
        if (fighter.card != 0) {
            fighter.played.append(std::exchange(fighter.card, 0));
        }
    }
    return {{"roundIndex", _round},  {"playerAttackBoss", attackerId}, {"players", cards},
            {"bossHealth", _health}, {"attackDamage", damage},         {"isCritDamage", isCritical}};
}

// Books the rewards of both sides while it builds the result, so it must run just once in a
// battle.
void Battle::End(const QString& leaver) {
    QJsonArray rows;
    for (const int side : {0, 1}) {
        const Fighter& fighter = _fighters[side];
        const Fighter& other = _fighters[1 - side];
        // In PvP equal damage leaves both without a win, even though the last hit lifts one score
        // by 10. In PvE the boss must have fallen too.
        const bool isAhead = _mode == Mode::Pvp ? fighter.damage != other.damage && Score(fighter) > Score(other)
                                                : _health == 0 && fighter.damage > other.damage;
        const bool isWinner = leaver.isEmpty() ? isAhead : leaver != fighter.id;
        const Spoils spoils = _mode == Mode::Pvp ? AwardPvp(_world, fighter, _stake, isWinner, leaver == fighter.id)
                                                 : AwardPve(_world, fighter, isWinner);
        QJsonObject row{{"playerId", fighter.id},
                        {"totalAtkDamage", fighter.damage},
                        {"totalAtkDamageScore", Score(fighter) - (fighter.hasLastHit ? LastHitScore : 0)},
                        {"lastHitScore", fighter.hasLastHit ? LastHitScore : 0},
                        {"historySelectedCards", ToArray(fighter.played)},
                        {"rewardExp", spoils.exp},
                        {"rewardPBRToken", spoils.pebran},
                        {"rewardPBRTokenOnDamage", spoils.lockedForDamage},
                        {"rewardPBRTokenOnLastHit", spoils.lockedForLastHit},
                        {"rewardNumberPVPTicket", spoils.tickets},
                        {"rewardMaterials", QJsonArray()}};
        if (spoils.item != 0) {
            row["rewardMaterial"] = ItemRow(spoils.item, 1);
            row["rewardMaterials"] = QJsonArray{ItemRow(spoils.item, 1)};
        }
        rows.append(row);
    }
    QJsonObject result{{"player", rows}};
    if (!leaver.isEmpty()) {
        result["skipPlayerId"] = leaver;
        result["skipGameMode"] = "PLAYER_DISCONNECT";
    }
    Tell("END_GAME", result);
    _step = Step::Over;
}

QList<int> Battle::Unplayed(const Fighter& fighter) const {
    QList<int> cards = _deck;
    cards.removeIf([&](int card) { return fighter.played.contains(card); });
    return cards;
}

// Both sides draw from the same shuffled deck, and each card played lets the next one in: with a
// deck of 7 2 9 4 1 6 and so on, the hand is 1 2 4 7 9, and once the 9 is played it is 1 2 4 6 7.
QList<int> Battle::Hand(const Fighter& fighter) const {
    QList<int> hand = Unplayed(fighter).mid(0, HandSize);
    std::ranges::sort(hand);
    return hand;
}

int Battle::RivalCard() {
    const auto& [player, rival] = _fighters;
    if (!_plan.rivalCards.isEmpty()) {
        const int card = _plan.rivalCards.takeFirst();
        return card == BattlePlan::SameCard ? player.card : card;
    }
    if (_plan.outcome == BattlePlan::Open) {
        return _world.dice.Pick(Hand(rival));
    }
    // The nearest card on the wanted side of the player's; failing that, the one that is of least use later.
    QList<int> cards = Unplayed(rival);
    std::ranges::sort(cards);
    // Yielding means playing low so that the player hits. A planned draw yields until the player
    // has dealt damage and then plays to win, as each side has to land a hit of half the health.
    const bool yields = _plan.outcome == BattlePlan::Win || (_plan.outcome == BattlePlan::Draw && player.damage == 0);
    if (yields) {
        std::ranges::reverse(cards);
    }
    // The sort order makes the first match the nearest: with 2, 5, 8 and 9 left against a 6,
    // yielding plays 5 and winning plays 8. Against a 1, yielding finds nothing lower and discards
    // the 9.
    const auto nearest = std::ranges::find_if(
        cards, [&](int card) { return yields ? card < _fighters[0].card : card > _fighters[0].card; });
    return nearest != cards.end() ? *nearest : cards.first();
}

int Battle::Damage(const Fighter& attacker, bool isCritical) const {
    if (_plan.outcome == BattlePlan::Draw) {
        return _fullHealth / 2 - attacker.damage;
    }
    if (_plan.outcome != BattlePlan::Open) {
        // The address tells which side attacks, so the caller must pass an element of _fighters
        // and not a copy. The favoured side needs three hits of 35%; of 7000 health it takes 2450
        // a hit, the other side 280.
        const bool isFavoured = (&attacker == &_fighters[0]) == (_plan.outcome == BattlePlan::Win);
        return _fullHealth * (isFavoured ? 35 : 4) / 100;
    }
    const double critical = isCritical ? 1 + attacker.team.first().CritBoost() : 1;
    return qRound(TeamPower(attacker.team) * PhaseDamage(PhaseOf(_round)) * critical *
                  (1 + rules::LoseStreakBuff * attacker.loseStreak));
}

// The share of the boss's full health in whole percent: 2450 of 7000 scores 35, or 45 with the
// last hit.
double Battle::Score(const Fighter& fighter) const {
    return std::round(100.0 * fighter.damage / _fullHealth) + (fighter.hasLastHit ? LastHitScore : 0);
}

} // namespace kavo::sandbox
