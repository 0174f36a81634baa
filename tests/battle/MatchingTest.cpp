/*
 * Follows the search for a PvP opponent: the waiting counter, the closing of the matching window,
 * the opponent's card, the ticket check, the toasts and the circling spark. Tests send server
 * frames through Receive and watch labels, buttons or the requests that widgets put on the bus.
 * Found and Ended build the frames for a battle's start and early end, and both need a login for
 * the player's id. The BattleMode on the bus changes how some frames are taken, so it is set
 * before they arrive.
 */
#include "battle/arena/ArenaWidgets.h"
#include "battle/matching/MatchingWidgets.h"
#include "battle/season/LeaderboardRankReward.h"
#include "engine/text/Format.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/team/TeamServices.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"
#include "ui/feedback/ToastData.h"

namespace kavo {
namespace {

class MatchingTest : public OnlineTest {
protected:
    /// The matching window's closes, and the openings of the arena that the window asks for when it is left.
    QStringList& Requests() {
        // Each call subscribes again, so a test calls this once, before its frames, and keeps the
        // reference, which goes on filling.
        Bus::Subscribe(EventName::UI::RequestScreen, &_owner, [this] {
            const auto request = Bus::DataOr<UIRequest>(EventName::UI::RequestScreen);
            // Other requests are left out, so the Switch requests that a test sends itself do not
            // appear in the list.
            if (request.action == UIAction::Close && request.id == UIId::MatchingPvpWindow) {
                _requests.append("close");
                // As the frames would.
                if (_window) {
                    SetActive(_window, false);
                }
            } else if (request.action == UIAction::Open && request.id == UIId::ArenaNavigator) {
                _requests.append("arena");
            }
        });
        return _requests;
    }

    /// The battle found: the player first, as the server sends it, then the opponent.
    static QByteArray Found() {
        return QString(R"({"id":"START_GAME","data":{"boss":{"faction":1,"healthInit":500},"players":[
            {"id":"%1","selectedHeros":[{"selectedIndex":1}]},
            {"id":"0x81b6bbbbbbbbbbbb95e4","heroTeamPower":1019,"selectedHeros":[{"selectedIndex":1}]}]}})")
            .arg(LoginServerService::Response().data.id)
            .toUtf8();
    }
    /// The battle over before it began: the opponent left.
    static QByteArray Ended() {
        return QString(R"({"id":"END_GAME","data":{"player":[{"playerId":"%1"},{"playerId":"0x81b6bbbbbbbbbbbb95e4"}],
            "skipPlayerId":"0x81b6bbbbbbbbbbbb95e4","skipGameMode":"PLAYER_DISCONNECT"}})")
            .arg(LoginServerService::Response().data.id)
            .toUtf8();
    }

    QObject _owner;
    QStringList _requests;
    // Set by a test that needs a close to really hide the window; while it is null, closes are
    // only recorded.
    QQuickItem* _window = nullptr;
};

TEST_F(MatchingTest, TheCounterStartsAtOnceStopsAtItsLimitAndStartsAfreshOnEachSearch) {
    LogIn();
    Load(R"(Label { objectName: "waited"; FindCompetitorTimerText {} })");
    const auto& waited = Find<Label>("waited");
    // The first second shows at once, so 29 more bring the counter to 30, its limit, and a further
    // five change nothing.
    Receive(R"({"id":"PLAY_PVP","data":"ok"})");
    EXPECT_EQ(waited.Text(), "00:01");
    Run(29);
    EXPECT_EQ(waited.Text(), "00:30");
    Run(5);
    EXPECT_EQ(waited.Text(), "00:30");

    // A new search goes back to 1 although the counter stands at its limit.
    Receive(R"({"id":"PLAY_PVP","data":"ok"})");
    EXPECT_EQ(waited.Text(), "00:01");
    Receive(R"({"id":"CANCEL_PLAY_PVP","data":{}})");
    // The wait shows that the counter has stopped, and was not merely set to zero to run on.
    Run(3);
    EXPECT_EQ(waited.Text(), "00:00");
    Receive(R"({"id":"PLAY_PVP","error":"Not enough PvP tickets"})");
    Run(3);
    EXPECT_EQ(waited.Text(), "00:00") << "a refused search counts nothing";
}

TEST_F(MatchingTest, TheWindowClosesOnceAfterAFoundBattleAndSoonerWhenTheGameEndsBeforeItStarts) {
    LogIn();
    Bus::SetData(EventName::Client::Battle::BattleMode, BattleMode::PvP);
    _window = Load(R"(Item {
        MatchPvpScreenHandler { closeRequest: UIRequest { action: UIAction.Close; uiId: UIId.MatchingPvpWindow } }
    })");
    const QStringList& requests = Requests();
    Receive(Found());
    // A found battle leaves the window open for more than 1.9 seconds.
    Run(1.9);
    EXPECT_THAT(requests, testing::Not(testing::Contains("close")));
    // The end arrives 1.9 seconds in, while the close for the found battle is still to come. By
    // 3.4 seconds one close is counted, not one for each frame.
    Receive(Ended());
    Run(1.5);
    EXPECT_EQ(requests.count("close"), 1) << "an end soon after the start closes nothing more";

    // The recorded close has hidden the window, so it is shown again here. With no battle found
    // first, an end closes it after about a second, between 0.9 and 1.1.
    SetActive(_window, true);
    Receive(Ended());
    Run(0.9);
    EXPECT_EQ(requests.count("close"), 1);
    Run(0.2);
    EXPECT_EQ(requests.count("close"), 2);
}

TEST_F(MatchingTest, AnEndedOrRefusedSearchLeavesTheWindowAtOnce) {
    LogIn();
    Load(R"(Item {
        MatchPvpScreenHandler {
            closeRequest: UIRequest { action: UIAction.Close; uiId: UIId.MatchingPvpWindow }
            leaveRequests: [UIRequest { action: UIAction.Open; uiId: UIId.ArenaNavigator }]
        }
    })");
    const QStringList& requests = Requests();
    // A plain cancel, a timeout and a refused search all lead the same way. The comparison keeps
    // the order, so the close must come before the arena opens.
    for (const char* frame : {R"({"id":"CANCEL_PLAY_PVP","data":{}})",
                              R"({"id":"CANCEL_PLAY_PVP","data":{"info":"Timeout matching player"}})",
                              R"({"id":"PLAY_PVP","error":"Not enough PvP tickets"})"}) {
        // The list is emptied through the member, as the local name is a const reference to the
        // same list.
        _requests.clear();
        Receive(frame);
        EXPECT_EQ(requests, QStringList({"close", "arena"})) << frame;
    }
    _requests.clear();
    // A refused cancel means the search is still on, so the window must stay.
    Receive(R"({"id":"PLAY_PVP","data":"ok"})");
    Receive(R"({"id":"CANCEL_PLAY_PVP","error":"Not searching"})");
    EXPECT_THAT(requests, testing::IsEmpty());

    // It lies over the other windows: the battle found opens beneath it, and any other window takes its place.
    UIRequest{UIAction::Switch, UIId::PvpBattleWindow}.SendRequest();
    Step();
    EXPECT_THAT(requests, testing::IsEmpty());
    // Only the close is expected here: another window has already been asked for, so the arena
    // must not be opened as well.
    UIRequest{UIAction::Switch, UIId::MainHallWindow}.SendRequest();
    Step();
    EXPECT_EQ(requests, QStringList{"close"});
}

TEST_F(MatchingTest, TheOpponentsCardIsFilledOnlyInPvpAndTheCancelButtonStopsWorking) {
    LogIn();
    Load(R"(Item {
        MatchCard { id: self }
        MatchCard { id: opponent; objectName: "opponent" }
        StartPvpGameHandler { selfInfoViewer: self.viewer; opponentInfoViewer: opponent.viewer }
        Button { objectName: "cancel"; CancelPvpButton {} }
    })");
    const auto& card = Find<QQuickItem>("opponent");
    const auto* address = card.findChild<Label*>("address");
    const auto* power = card.findChild<QQuickItem*>("power");
    const auto& cancel = Find<Button>("cancel");
    Settle();
    EXPECT_FALSE(power->isVisible());

    // In PvE the found battle leaves the opponent's address empty, yet the cancel button is
    // disabled all the same.
    Bus::SetData(EventName::Client::Battle::BattleMode, BattleMode::PvE);
    Receive(Found());
    EXPECT_EQ(address->Text(), "");
    EXPECT_FALSE(cancel.IsInteractable());

    Bus::SetData(EventName::Client::Battle::BattleMode, BattleMode::PvP);
    Receive(Found());
    // The address is cut to its first six and last four characters, and the power of 1019 gets a
    // thousands separator.
    EXPECT_EQ(address->Text(), "0x81b6...95e4");
    EXPECT_TRUE(power->isVisible());
    EXPECT_EQ(power->property("text").toString(), "1,019");

    // A card can also ask the server what a team is worth.
    Roster().SendRequest(GameMode::PVE);
    Settle();
    const HeroIds team = HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses());
    auto* viewer = FindComponentBelow<MatchPlayerInfoViewer>(&Find<QQuickItem>("opponent"));
    // The 1,019 from the frame above must not linger: after the reset and the update the power is
    // hidden until Settle lets the server's answer in.
    viewer->ResetViewDefault();
    viewer->UpdateView(team, "0x81b6bbbbbbbbbbbb95e4");
    EXPECT_FALSE(power->isVisible());
    Settle();
    EXPECT_TRUE(power->isVisible());
    EXPECT_EQ(power->property("text").toString(), Format("{0:N0}", CalculateHeroTeamPowerServerService::Result()));
    EXPECT_GT(CalculateHeroTeamPowerServerService::Result(), 0);
}

TEST_F(MatchingTest, TheFightButtonOpensOnlyWhileFightsAreOpenAndTheTicketsCoverTheRoom) {
    LogIn();
    Load(R"(Button {
        objectName: "fight"
        Picture { id: sword; objectName: "sword" }
        FightButtonEnableByPvpTicketBalance { animatedGraphic: sword; enableColor: "white"; unEnableColor: "gray" }
    })");
    const auto& fight = Find<Button>("fight");
    const auto& sword = Find<Picture>("sword");
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    ASSERT_FALSE(Bus::Data<EnablePvpFight>(EventName::UI::Select<EnablePvpFight>())) << "no season is known yet";
    struct Case {
        std::optional<bool> isOpen;
        std::optional<int> room;
        int tickets;
        bool canFight;
    };
    // The tickets are measured against the room's fee: with a fee of 5, five are enough and four
    // are not, and room 0 needs none. Without a room the button stays shut even with 50.
    const Case cases[] = {
        {std::nullopt, 0, 50, false}, {false, 0, 50, false}, {true, 5, 5, true},
        {true, 5, 4, false},          {true, 0, 0, true},    {true, std::nullopt, 50, false},
    };
    for (const Case& each : cases) {
        // The balance goes in before the bus events, so a check set off by them already sees this
        // case's tickets.
        balances.SetMoney(MoneyType::PvpTicket, each.tickets);
        Bus::Emit(EventName::Client::Battle::PvpRoom, each.room ? std::any(*each.room) : std::any());
        // For an unknown state nothing is emitted, and nothing takes an earlier state away. That
        // case therefore works only as the first in the list.
        if (each.isOpen) {
            Bus::Emit(EventName::UI::Select<EnablePvpFight>(), EnablePvpFight{*each.isOpen});
        }
        EXPECT_EQ(fight.IsInteractable(), each.canFight) << each.room.value_or(-1) << " " << each.tickets;
        EXPECT_EQ(sword.Color(), QColor(each.canFight ? "white" : "gray"));
    }
}

TEST_F(MatchingTest, OnlyALeavingPvpOpponentAndAFruitlessSearchAreToasted) {
    LogIn();
    QStringList toasts;
    Bus::Subscribe(EventName::ScreenEvent::ShowToastPanel, &_owner,
                   [&] { toasts.append(Bus::DataOr<ToastData>(EventName::ScreenEvent::ShowToastPanel).content); });
    // A leaving opponent is not toasted in PvE, nor when no mode is set; the empty any takes the
    // mode off the bus.
    for (const std::optional<BattleMode> mode : {std::optional(BattleMode::PvE), std::optional<BattleMode>()}) {
        Bus::SetData(EventName::Client::Battle::BattleMode, mode ? std::any(*mode) : std::any());
        Receive(R"({"id":"CANCEL_GAME","data":"Your opponent left the game"})");
    }
    // A cancel without info stays silent. The one with info further down is toasted, but not in
    // the server's words.
    Receive(R"({"id":"CANCEL_PLAY_PVP","data":{}})");
    EXPECT_THAT(toasts, testing::IsEmpty());

    Bus::SetData(EventName::Client::Battle::BattleMode, BattleMode::PvP);
    Receive(R"({"id":"CANCEL_GAME","data":"Your opponent left the game"})");
    Receive(R"({"id":"CANCEL_PLAY_PVP","data":{"info":"Timeout matching player"}})");
    EXPECT_EQ(toasts,
              QStringList({"Your opponent has left the battle.", "No opponent was found. Try again in a moment."}));
}

TEST_F(MatchingTest, ADoubleTapAsksForOneSearch) {
    LogIn();
    Command("stand-in off");
    Roster().SendRequest(GameMode::PVP);
    Settle();
    Bus::Emit(EventName::PlayerEvent::BattleHeroes,
              HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses()));
    Bus::SetData(EventName::Client::Battle::PvpRoom, 0);
    Load(R"(Button { objectName: "fight"; PlayPvPButton {} })");
    // Both clicks come before Settle, so the second has to be held back without waiting for an
    // answer to the first.
    emit Find<Button>("fight").clicked();
    emit Find<Button>("fight").clicked();
    Settle();
    EXPECT_THAT(box.Received("PLAY_PVP"), testing::SizeIs(1));
}

TEST_F(MatchingTest, ASparkCirclesTheWayItIsToldAndStopsWhereItBegan) {
    Launch();
    for (const DirectionMotion direction : {DirectionMotion::LeftToRight, DirectionMotion::RightToLeft}) {
        QQuickItem* spark = Load(R"(Item { x: 100; y: 100; CircularMotion { radius: 10; speed: 1 } })");
        auto* motion = FindComponent<CircularMotion>(spark);
        // Set before the first Run, so the whole angle grows one way: half a second at speed 1
        // gives about 0.5 times the direction's value.
        motion->directionMotion = direction;
        Run(0.5);
        const qreal angle = motion->angle;
        EXPECT_NEAR(angle, 0.5 * static_cast<int>(direction), 0.05);
        // The place is worked out from the angle really reached, so it can be held to a tighter
        // tolerance than the angle, which grows by frames. An angle of 0.5 gives x = 108.78 and y
        // = 104.79.
        EXPECT_NEAR(spark->x(), 100 + 10 * std::cos(angle), 0.01);
        EXPECT_NEAR(spark->y(), 100 + 10 * std::sin(angle), 0.01);

        motion->StopMotion();
        // Stopping puts the spark back at the centre of its circle but keeps the angle, from which
        // a restart goes on.
        Run(0.2);
        EXPECT_EQ(spark->position(), QPointF(100, 100));
        motion->StartMotion();
        Step();
        EXPECT_NEAR(motion->angle, angle, 0.05) << "it goes on from where it stopped";
        Scene::Destroy(spark);
    }
}

} // namespace
} // namespace kavo
