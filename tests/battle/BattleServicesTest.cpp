/*
 * Drives the battle services against a sandbox server and checks that the client's copy of
 * balances, counters and battle state stays in step with it. Requests go out through the services,
 * replies come back over the connection and update shared static responses and the bus, and the
 * tests compare those with the server's own accounts. Whole battles are played by answering each
 * round's start with a card; edge cases are fed in as raw messages. A team has to be picked before
 * a play request, and replies need time to settle before they are read.
 */
#include "battle/services/AttackBossServerService.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/services/StartGameServerService.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class BattleServicesTest : public OnlineTest {
protected:
    // Returns the live inventory and not a copy, so a number needed for a later comparison has to
    // be read out before the request that changes it.
    static Inventory& Balances() { return NetworkService::PlayerInfo().inventory; }
    static LoginResponse& Login() { return LoginServerService::Response().data; }

    /// Loads the team of that mode, as the arena's doors do.
    void PickTeam(GameMode mode) {
        // The reply has to be in before the emit below, because the team is taken from the
        // roster's current heroes.
        Roster().SendRequest(mode);
        Settle();
        Bus::Emit(EventName::PlayerEvent::BattleHeroes,
                  HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses()));
    }

    /// Plays the highest card of every round until the battle ends.
    void FightToTheEnd() {
        // The hand is ordered low to high, so its last card is the highest; the hand must not be
        // empty. Subscribe before the first round starts, or that round goes unanswered.
        Bus::Subscribe(EventName::Server::StartRound, &_owner, [] {
            SelectCardServerService::SendRequest(StartRoundServerService::Response().data.cardNumbers.last());
        });
        bool isOver = false;
        Bus::Subscribe(EventName::Server::EndGame, &_owner, [&] { isOver = true; });
        ASSERT_TRUE(RunUntil([&] { return isOver; }, 200));
        Settle();
        // The end handler holds a reference to the local flag, so it must be gone before this
        // method returns. This also drops the test's other subscriptions under the same owner,
        // such as the chat listener.
        Bus::UnsubscribeAll(&_owner);
    }

    /// The screens asked for from now on, filled in as the requests go out.
    const QList<UIId>& Requested() {
        // Call it after the login and before the action under test: earlier requests are not
        // recorded. The returned reference is to the member list, so it keeps filling after the
        // call.
        Bus::Subscribe(EventName::UI::RequestScreen, &_owner,
                       [this] { _requested.append(Bus::DataOr<UIRequest>(EventName::UI::RequestScreen).id); });
        return _requested;
    }

    // Compares what the client worked out for itself from replies with the server's account, field
    // by field, so a reward counted twice or missed on the client shows up.
    void ExpectBalancesOf(const QString& name) {
        const sandbox::Account& account = box.Player(name);
        EXPECT_EQ(Balances().GetMoney(MoneyType::Pebran), account.pebran);
        EXPECT_EQ(Balances().GetMoney(MoneyType::PvpTicket), account.tickets);
        EXPECT_EQ(NetworkService::PlayerInfo().energyInfo->Current(), account.energy);
        EXPECT_EQ(Login().numberPVPContesntGame, account.standing.games);
        EXPECT_EQ(Login().numberPVPContestSpendTicket, account.standing.ticketsSpent);
    }

    // Stands as the owner of the bus subscriptions, so that they can be removed together.
    QObject _owner;
    QList<UIId> _requested;
};

TEST_F(BattleServicesTest, AWholeBattleAgainstTheBotLeavesTheBalancesAsTheServerHasThem) {
    LogIn();
    PickTeam(GameMode::PVE);
    // Given before the play request, so that it applies to the battle about to start; its 3 is the
    // boss faction expected below.
    Command("battle win 3");
    // Copied as a number now, since the request is expected to lower the current energy.
    const int energy = NetworkService::PlayerInfo().energyInfo->Current();
    PlayPveServerService::SendRequest();
    Settle();
    EXPECT_FALSE(StartGameServerService::Response().IsError());
    EXPECT_EQ(StartGameServerService::BattleClientData().battleMode, BattleMode::PvE);
    EXPECT_EQ(StartGameServerService::BattleClientData().boss.faction, 3);
    EXPECT_LT(NetworkService::PlayerInfo().energyInfo->Current(), energy);
    EXPECT_FALSE(IsWaitPanelUp());

    FightToTheEnd();
    const EndGameResponse::PlayerInfo own = EndGameServerService::Data().GetSelfInfo();
    // Two separate tallies have to agree: the damage in the server's final row and the sum the
    // client kept from the individual hits.
    EXPECT_EQ(own.totalAtkDamage, AttackBossServerService::GetTotalDamage(Owner::Self));
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    EXPECT_EQ(AttackBossServerService::LoseStreak().LoseStreak, 0);
    ExpectBalancesOf("alice");
}

TEST_F(BattleServicesTest, APvpBattleAgainstAnotherConnectionTakesTheStakeAndCarriesEmotionsBothWays) {
    ScriptedPlayer& bob = AddRival();
    bob.LogIn("bob");
    // The rival plays the first and lowest card of its hand while the player plays the last and
    // highest, which steers the battle towards the player's victory.
    bob.chooseCard = [](const QList<int>& hand) { return hand.first(); };
    LogIn();
    PickTeam(GameMode::PVP);
    Bus::SetData(EventName::Client::Battle::PvpRoom, 5);
    const int tickets = Balances().GetMoney(MoneyType::PvpTicket);
    // Both sides ask for the same stake of 5, and the room on the bus names it too. The rival asks
    // first, so the player's request can meet one already waiting.
    bob.Send("PLAY_PVP", {{"numberTicket", 5}});
    PlayPvpServerService::SendRequest(5);
    ASSERT_TRUE(RunUntil([] { return !StartGameServerService::Response().IsError(); }));
    EXPECT_EQ(StartGameServerService::BattleClientData().battleMode, BattleMode::PvP);
    EXPECT_EQ(StartGameServerService::BattleClientData().opponentData.id, box.Player("bob").address);
    EXPECT_EQ(Balances().GetMoney(MoneyType::PvpTicket), tickets - 5);

    QList<ChatInGameResponse> chats;
    Bus::Subscribe(EventName::Server::ChatInGame, &_owner,
                   [&] { chats.append(Bus::DataOr<ChatInGameResponse>(EventName::Server::ChatInGame)); });
    ChatInGameServerService::SendRequest({"sticker_laugh", Login().id});
    bob.Send("CHAT_IN_GAME", {{"text", "text_well_played"}, {"player", box.Player("bob").address}});
    Settle();
    // The two messages come from different connections, so their order is not fixed and the pairs
    // are compared unordered. The side is worked out from the sender's id in each message.
    QList<std::pair<Owner, QString>> sides;
    for (const ChatInGameResponse& chat : chats) {
        sides.append({chat.Side(), chat.text});
    }
    EXPECT_THAT(sides, testing::UnorderedElementsAre(std::pair{Owner::Self, QString("sticker_laugh")},
                                                     std::pair{Owner::Opponent, QString("text_well_played")}));

    FightToTheEnd();
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    ExpectBalancesOf("alice");
    EXPECT_EQ(Login().numberPVPContestGoldChest, box.Player("alice").standing.goldChests);
    EXPECT_EQ(Login().numberPVPContestSilverChest, box.Player("alice").standing.silverChests);
}

TEST_F(BattleServicesTest, NoMainHeroMeansNoRequestAndTheServersOwnRefusal) {
    LogIn();
    // An empty team stops the request on the client: the server receives nothing, yet the error
    // text and the separate no-team event are both published, and no wait panel may be left up.
    Bus::Emit(EventName::PlayerEvent::BattleHeroes, HeroIds{});
    QStringList refusals;
    Bus::Subscribe("ERRORYetNotSelectHero", &_owner, [&] { refusals.append("no team"); });
    PlayPveServerService::SendRequest();
    Settle();
    EXPECT_THAT(box.Received("PLAY_PVE"), testing::IsEmpty());
    EXPECT_EQ(Bus::DataOr<QString>("PLAY_PVE_ERROR"), "Choose heroes before playing");
    EXPECT_EQ(refusals, QStringList{"no team"});
    EXPECT_FALSE(IsWaitPanelUp());

    // A team is needed again, because the empty one would stop the PvP requests before the server
    // could refuse them.
    PickTeam(GameMode::PVP);
    const QList<UIId>& ids = Requested();
    box.RefuseNext("PLAY_PVP", "Choose heroes before playing");
    PlayPvpServerService::SendRequest(0);
    box.RefuseNext("PLAY_PVP", "Not enough PvP tickets");
    PlayPvpServerService::SendRequest(0);
    Settle();
    // Both windows are looked for after both refusals have been handled, so the order in which
    // they open does not matter.
    EXPECT_THAT(ids, testing::Contains(UIId::SelectTeamWindow));
    EXPECT_THAT(ids, testing::Contains(UIId::InfoPopup));
    EXPECT_FALSE(IsWaitPanelUp());
}

TEST_F(BattleServicesTest, AResultPaysOnlyWhenGrantedAndCountsOneChestOfPvpAtMost) {
    LogIn();
    const QString self = Login().id;
    // The rival always has 20 damage and a score of 50, so an own score of 90 wins in PvP and 10
    // loses. Each arg call fills the lowest placeholder left, which is why the id goes in first
    // although %4 stands earlier in the text.
    const auto end = [&](const QString& mode, int ownScore, int tickets, const QString& leaver = {}) {
        Bus::SetData(EventName::Client::Battle::BattleMode, mode == "PvP" ? BattleMode::PvP : BattleMode::PvE);
        Receive(QString(R"({"id":"END_GAME","data":{"skipPlayerId":"%4","skipGameMode":"%5","player":[
            {"playerId":"%1","totalAtkDamage":10,"totalAtkDamageScore":%2,"rewardNumberPVPTicket":%3,"rewardPBRToken":7},
            {"playerId":"rival","totalAtkDamage":20,"totalAtkDamageScore":50}]}})")
                    .arg(self)
                    .arg(ownScore)
                    .arg(tickets)
                    .arg(leaver, leaver.isEmpty() ? "" : "PLAYER_DISCONNECT")
                    .toUtf8());
    };
    // Returns values in a fixed order, which the bindings and the expected arrays below have to
    // follow.
    const auto counters = [&] {
        return std::array{Login().numberPVPContestGoldChest, Login().numberPVPContestSilverChest,
                          Login().numberLimitReceivedFreeMaterial, Balances().GetMoney(MoneyType::PvpTicket),
                          Balances().GetMoney(MoneyType::Pebran)};
    };
    // Set to 4 so that both sides of the limit are seen: the first win raises it to 5, and the
    // second leaves it there.
    Login().numberLimitReceivedFreeMaterial = 4;
    const auto [gold, silver, free, tickets, pebran] = counters();

    // A refused result pays nothing, so all five numbers stay put.
    Receive(R"({"id":"END_GAME","error":"Battle not found"})");
    EXPECT_EQ(counters(), (std::array{gold, silver, free, tickets, pebran}));
    EXPECT_THAT(box.Received("GET_REWARD_HISTORY_ALL"), testing::SizeIs(1));

    // A win in room 0 brings 7 pebran and one step of the free counter, but neither a ticket nor a
    // chest.
    Bus::SetData(EventName::Client::Battle::PvpRoom, 0);
    end("PvP", 90, 0);
    EXPECT_EQ(counters(), (std::array{gold, silver, free + 1, tickets, pebran + 7}));
    end("PvP", 90, 0);
    EXPECT_EQ(Login().numberLimitReceivedFreeMaterial, 5);

    // From here a stake is set. A lost battle adds one silver chest; the same low score with the
    // rival gone adds gold and no silver; a win paid with 2 tickets adds those and no chest; a PvE
    // result adds no chest.
    Bus::SetData(EventName::Client::Battle::PvpRoom, 5);
    end("PvP", 10, 0);
    EXPECT_EQ(Login().numberPVPContestSilverChest, silver + 1);
    end("PvP", 10, 0, "rival");
    EXPECT_EQ(Login().numberPVPContestGoldChest, gold + 1);
    EXPECT_EQ(Login().numberPVPContestSilverChest, silver + 1);
    end("PvP", 90, 2);
    EXPECT_EQ(Balances().GetMoney(MoneyType::PvpTicket), tickets + 2);
    EXPECT_EQ(Login().numberPVPContestGoldChest, gold + 1);
    end("PvE", 10, 0);
    EXPECT_EQ(Login().numberPVPContestSilverChest, silver + 1);
    // Lets traffic set off by the results finish before the fixture is torn down.
    Settle();
}

TEST_F(BattleServicesTest, ARefusedHitOrStartChangesNothing) {
    LogIn();
    Receive(R"({"id":"START_GAME","data":{"boss":{"faction":1,"healthInit":500},"players":[
        {"id":"a","selectedHeros":[{"selectedIndex":3},{"selectedIndex":1}]},{"id":"BOT_x"}]}})");
    // The indexes received were 3 and 1; in the stored start they run from 1 without a gap, in
    // list order.
    EXPECT_EQ(StartGameServerService::Data().players[0].selectedHeros[0].selectedIndex, 1);
    EXPECT_EQ(StartGameServerService::Data().players[0].selectedHeros[1].selectedIndex, 2);
    Receive(R"({"id":"ATTACK_BOSS","data":{"playerAttackBoss":"BOT_x","attackDamage":40,"players":[
        {"playerId":"BOT_x","selectedCard":9}]}})");
    // The refused hit carries full data on purpose. If it were counted, the damage would be 80 and
    // the streak 2 instead of 40 and 1.
    Receive(R"({"id":"ATTACK_BOSS","error":"late","data":{"playerAttackBoss":"BOT_x","attackDamage":40}})");
    EXPECT_EQ(AttackBossServerService::GetTotalDamage(Owner::Opponent), 40);
    EXPECT_EQ(AttackBossServerService::LoseStreak().LoseStreak, 1);
    // A good start would begin a new battle; a refused one has to leave the damage, and the boss
    // with its 500 health, as they were.
    Receive(R"({"id":"START_GAME","error":"no"})");
    EXPECT_EQ(AttackBossServerService::GetTotalDamage(Owner::Opponent), 40);
    EXPECT_EQ(StartGameServerService::BattleClientData().boss.maxHealth, 500);
}

TEST_F(BattleServicesTest, ASearchIsCalledOffOnlyWhenTheMainHeroChangedUnderIt) {
    const auto search = [] { PlayPvpServerService::SendRequest(0); };
    const auto callOff = [] { CancelPlayPvpServerService::SendRequest(); };
    const auto sell = [this] { Command("sell"); };
    const auto sameTeam = [this] { Receive(R"({"id":"HERO_HAS_CHANGED"})"); };
    // Logs back in as "erin" by name, so this action fits only the step that plays as her.
    const auto loseLink = [this] {
        Command("drop");
        Run(5);
        LogIn("erin");
    };
    // The cancels are those sent during the step, whoever caused them; isTold says whether the
    // player gets the message that the hero changed.
    struct Step {
        const char* player;
        const char* what;
        std::vector<std::function<void()>> actions;
        qsizetype cancels;
        bool isTold;
    };
    // Each on a player of its own, whose main hero is there to be sold.
    const Step steps[] = {
        {"alice", "in the hall, with no search", {sell}, 0, false},
        {"bob", "a search, and a change that left the main hero", {search, sameTeam}, 0, false},
        {"carol", "the main hero gone under the search", {search, sell}, 1, true},
        {"dave", "after the search was called off", {search, callOff, sell}, 1, false},
        {"erin", "after the search was lost with the link", {search, loseLink, sell}, 0, false},
    };
    // In "dave"'s step the single cancel is the player's own, so the later sale must not send
    // another. In "erin"'s step the search ended with the link, so nothing is left to cancel.
    for (const Step& step : steps) {
        LogIn(step.player);
        Command("stand-in off");
        Bus::SetData(EventName::Client::Battle::PvpRoom, 0);
        // Empties the error slot, as the bus keeps its last value: the text left by "carol" would
        // otherwise be read in the steps after hers.
        Bus::SetData(EventName::Server::PlayPvp + "_ERROR", std::any());
        // The server's record runs on through all the steps, so the count before is subtracted.
        const qsizetype before = box.Received("CANCEL_PLAY_PVP").size();
        for (const auto& action : step.actions) {
            action();
            // Settling after each action lets the search reach the server before the hero changes;
            // sent together, the order would not be certain.
            Settle();
        }
        EXPECT_EQ(box.Received("CANCEL_PLAY_PVP").size() - before, step.cancels) << step.what;
        EXPECT_EQ(Bus::DataOr<QString>("PLAY_PVP_ERROR"), step.isTold ? "Hero has changed" : QString()) << step.what;
        EXPECT_FALSE(IsWaitPanelUp()) << step.what;
    }
}

TEST_F(BattleServicesTest, ARefusedResultLeadsBackToTheHall) {
    LogIn();
    // Recording begins after the login, so a hall opened by logging in cannot satisfy the check.
    const QList<UIId>& ids = Requested();
    Receive(R"({"id":"END_GAME","error":"Battle not found"})");
    EXPECT_THAT(ids, testing::Contains(UIId::MainHallWindow));
    EXPECT_THAT(ids, testing::Not(testing::Contains(UIId::PvPResultStatus)));
}

} // namespace
} // namespace kavo
