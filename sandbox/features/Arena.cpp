/*
 * Brings players into battles and passes their moves on. A PvE request builds its battle at once,
 * while a PvP request only joins the list of searches, which RunArena pairs up on its tick before
 * it ticks the battles and drops those that are over. Enlist checks the player in both cases, and
 * Seat takes the stake once an opponent is found. The plan in world.arena.next serves a single
 * battle, which resets it on being built.
 */
#include "sandbox/battle/Spoils.h"
#include "sandbox/features/Features.h"
#include "sandbox/model/LogRows.h"

namespace kavo::sandbox {
namespace {

// Returns a pointer into the list, or null. A battle that is over matches nobody, so its players
// can enter a new one before the next tick removes it.
Battle* FindBattle(World& world, const QString& address) {
    const auto found =
        std::ranges::find_if(world.arena.battles, [&](const Battle& battle) { return battle.Has(address); });
    return found == world.arena.battles.end() ? nullptr : &*found;
}

Battle& BattleOf(World& world, const Account& account) {
    Battle* battle = FindBattle(world, account.address);
    Require(battle, "You are not in a battle");
    return *battle;
}

// Checks without changing anything, so it can run before a cost is taken. The team in the result
// is not empty, which lets callers use its first hero.
Fighter Enlist(World& world, Account& account, Mode mode) {
    const QList<Search>& searches = world.arena.searches;
    Require(!FindBattle(world, account.address), "You are already in a battle");
    Require(std::ranges::count(searches, account.address, &Search::address) == 0, "You are already searching");
    const QList<Hero> team = account.Team(account.TeamIds(mode), mode);
    Require(!team.isEmpty(), "Choose heroes before playing");
    for (const Hero& hero : team) {
        Require(hero.state == Hero::Bought || hero.state == Hero::ActiveTree,
                "Selected Hero State is not allow to play");
    }
    return {account.address, account.nation, team, &account};
}

/// Starts a battle against a made-up team as strong as the player's.
void FightMadeUpRival(World& world, const Fighter& player, Mode mode, int stake) {
    Dice& dice = world.dice;
    Fighter rival{mode == Mode::Pve ? "BOT_" + dice.Hex(8) : world.Stranger(dice), dice.Pick(rules::Nations), {}};
    for (const Hero& hero : player.team) {
        rival.team.append(Hero::Random(dice, dice.Between(1, rules::Elements), hero.star, hero.rarity, hero.level));
    }
    world.arena.battles.emplace_back(world, mode, stake, std::array{player, rival},
                                     std::exchange(world.arena.next, {}));
}

QJsonValue PlayPve(const Call& call) {
    const Fighter player = Enlist(call.world, call.Player(), Mode::Pve);
    // Enlist has already run, so a request that it refuses costs no energy.
    call.Player().SpendEnergy(rules::EnergyPerBattle(player.team.first().star));
    FightMadeUpRival(call.world, player, Mode::Pve, 0);
    return "Battle found";
}

QJsonValue SkipAllBattles(const Call& call) {
    Account& account = call.Player();
    Dice& dice = call.world.dice;
    Fighter player = Enlist(call.world, account, Mode::Pve);
    const int cost = rules::EnergyPerBattle(player.team.first().star);
    // Seven times the player's team power, which is what Battle gives a boss when both teams are
    // equal.
    const int health = TeamPower(player.team) * 7;
    QJsonArray rows;
    // One battle is attempted whatever the energy; after it, the loop goes on while another can be
    // paid for, so 10 energy at a cost of 3 gives three.
    do {
        account.SpendEnergy(cost);
        const bool isWin = dice.Chance(0.6);
        // A win deals more than half of the health and a loss less than half, in line with the
        // rule that the higher damage wins.
        const int share = isWin ? dice.Between(51, 80) : dice.Between(20, 49);
        player.hasLastHit = isWin;
        // VeKo takes the place of the other prizes in half the wins: AwardPve is then told of a
        // loss and gives only exp.
        const bool paysVeko = isWin && dice.Chance(0.5);
        const int veko = paysVeko ? rules::PveReward(player.team.first().star) : 0;
        const Spoils spoils = AwardPve(call.world, player, isWin && !paysVeko);
        account.veko += veko;
        QJsonObject row{{"isWin", isWin},
                        {"rewardExp", spoils.exp},
                        {"rewardVEKToken", veko},
                        {"rewardPBRToken", spoils.lockedForDamage + spoils.lockedForLastHit},
                        {"rewardNumberPVPTicket", spoils.tickets},
                        {"bossHealthInit", health},
                        {"bossHealthLoss", health},
                        {"totalAtkDamage", health * share / 100},
                        {"totalAtkDamageScore", share},
                        {"lastHitScore", isWin ? 10 : 0}};
        if (spoils.item != 0) {
            row["rewardFragment"] = ItemRow(spoils.item, 1);
        }
        rows.append(row);
    } while (account.energy >= cost);
    return rows;
}

QJsonValue PlayPvp(const Call& call) {
    Account& account = call.Player();
    const int stake = call.data["numberTicket"].toInt();
    // Called for its checks alone; Seat reads the team again when the battle starts. The stake is
    // checked below but not taken, so a search that is cancelled or runs out costs nothing.
    Enlist(call.world, account, Mode::Pvp);
    Require(stake >= 0 && stake <= account.tickets, "Not enough PvP tickets");
    call.world.arena.searches.append({account.address, stake, call.world.Now()});
    return "Searching for an opponent";
}

QJsonValue CancelSearch(const Call& call) {
    const QString address = call.Player().address;
    // Once matched, a search has left the list, so the battle has to be looked for first. With
    // neither a battle nor a search, the request succeeds and removes nothing.
    Require(!FindBattle(call.world, address), "The battle has already started");
    call.world.arena.searches.removeIf([&](const Search& search) { return search.address == address; });
    return QJsonObject{{"info", ""}};
}

/// Ends a search with an opponent found, and takes the stake.
Fighter Seat(World& world, const Search& search) {
    Account& account = world.Player(search.address);
    account.tickets -= search.stake;
    account.standing.ticketsSpent += search.stake;
    ++account.standing.games;
    world.season.ticketsSpent += search.stake;
    return {account.address, account.nation, account.Team(account.pvpTeam, Mode::Pvp), &account};
}

void MatchSearches(World& world) {
    Arena& arena = world.arena;
    // The list is emptied and refilled with the searches that go on waiting, in their old order,
    // so that the longest wait is matched first.
    QList<Search> waiting = std::exchange(arena.searches, {});
    // A team can be lost while its search runs.
    waiting.removeIf([&](const Search& search) { return world.Player(search.address).pvpTeam.isEmpty(); });
    while (!waiting.isEmpty()) {
        const Search search = waiting.takeFirst();
        const std::chrono::milliseconds waited(search.since.msecsTo(world.Now()));
        // Only equal stakes meet. Both seats are taken before the erase, after which `other` may
        // no longer be used.
        if (const auto other = std::ranges::find(waiting, search.stake, &Search::stake); other != waiting.end()) {
            arena.battles.emplace_back(world, Mode::Pvp, search.stake,
                                       std::array{Seat(world, search), Seat(world, *other)},
                                       std::exchange(arena.next, {}));
            waiting.erase(other);
        } else if (arena.hasStandIn && waited >= arena.pacing.standIn) {
            FightMadeUpRival(world, Seat(world, search), Mode::Pvp, search.stake);
        } else if (waited >= arena.pacing.search) {
            world.Push(search.address, "CANCEL_PLAY_PVP", QJsonObject{{"info", "Timeout matching player"}});
        } else {
            arena.searches.append(search);
        }
    }
}

void RunArena(World& world, const Elapsed&) {
    MatchSearches(world);
    for (Battle& battle : world.arena.battles) {
        battle.Tick();
    }
    // Removal waits until here because a handler still holds a reference to the battle that it has
    // just ended.
    world.arena.battles.remove_if(std::mem_fn(&Battle::IsOver));
}

QJsonValue SelectCard(const Call& call) {
    BattleOf(call.world, call.Player()).SelectCard(call.session.address, call.data["cardNumber"].toInt());
    return "Card selected";
}

QJsonValue SkipBattle(const Call& call) {
    BattleOf(call.world, call.Player()).Skip();
    return "Battle skipped";
}

QJsonValue LeaveBattle(const Call& call) {
    Battle& battle = BattleOf(call.world, call.Player());
    // An ended battle stays listed until the next tick, and must not pay out twice.
    Require(!battle.IsOver(), "You are not in a battle");
    battle.Leave(call.Player().address);
    return "You left the battle";
}

QJsonValue Chat(const Call& call) {
    const QString& sender = call.session.address;
    const QJsonObject message{{"text", call.data["text"].toString()}, {"player", sender}};
    call.world.Push(BattleOf(call.world, call.Player()).OpponentOf(sender), "CHAT_IN_GAME", message);
    return message;
}

QJsonValue ListBattles(const Call& call) {
    return call.Player().logs.battles;
}

void PlanBattle(const Order& order) {
    // The position in this list is cast to the enum, so both must keep the same order; an unknown
    // word gives -1 and is refused. A boss of 0 is left to chance.
    const qsizetype outcome = QStringList{"open", "win", "lose", "draw"}.indexOf(order.words.value(0));
    const int boss = order.Amount(1, 0);
    Require(outcome >= 0 && boss <= rules::Elements, "unknown outcome or boss");
    order.world.arena.next = {.outcome = static_cast<BattlePlan::Outcome>(outcome), .boss = boss};
}

// The player wins, unless the last hit has already landed; then Leave lets the damage decide.
void MakeRivalLeave(const Order& order) {
    Battle& battle = BattleOf(order.world, order.Player());
    battle.Leave(battle.OpponentOf(order.Player().address));
}

void SwitchStandIn(const Order& order) {
    order.world.arena.hasStandIn = order.Text("on") != "off";
}

} // namespace

void AddArena(Routes& routes) {
    routes.commands.insert({{"PLAY_PVE", PlayPve},
                            {"SKIP_GAME", SkipBattle},
                            {"SKIP_ALL_GAME", SkipAllBattles},
                            {"PLAY_PVP", PlayPvp},
                            {"JOIN_ARENA", PlayPvp},
                            {"CANCEL_PLAY_PVP", CancelSearch},
                            {"SELECT_CARD", SelectCard},
                            {"CHAT_IN_GAME", Chat},
                            {"LEAVE_ARENA", LeaveBattle},
                            {"GET_LOG_PVP", ListBattles}});
    routes.ticks.append(RunArena);
    routes.console.append(
        {{"battle open|win|lose|draw [BOSS]", "settle the next battle, and its boss (1-5)", PlanBattle},
         {"rival-leaves", "end the running battle by the opponent's leaving", MakeRivalLeave},
         {"stand-in on|off", "whether a lone PvP search is given a rival", SwitchStandIn}});
}

} // namespace kavo::sandbox
