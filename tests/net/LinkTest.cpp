/*
 * Checks how the client opens, loses and reopens its link to the test server, and what that does
 * to the wait panel and to commands already sent. A typical test brings the link up through the
 * OnlineTest fixture, disturbs it, lets time pass with Run or Settle, then compares the events
 * gathered in heard with an exact ordered list, or counts the frames that reached box. Because
 * heard keeps growing until it is cleared, StartWaiting empties it so that a test sees just what
 * its own disturbance caused.
 */
#include "core/events/EventName.h"
#include "engine/net/Reachability.h"
#include "heroes/record/HeroResponse.h"
#include "login/account/LoginServerService.h"
#include "net/link/MessageSender.h"
#include "net/link/WebSocketController.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "net/services/NetworkServiceSendMessage.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using testing::ElementsAre;

class LinkTest : public OnlineTest {
protected:
    LinkTest() { Record({"CONNECT", "CONNECT_STATUS", "DISCONNECT", "STOPED"}); }

    /// Sends a command that shows the wait panel and is never answered.
    void StartWaiting() {
        box.AnswerNext("LOGIN_BY_METAMASK", {});
        LoginServerService::SendRequest("token");
        Settle();
        ASSERT_TRUE(IsWaitPanelUp());
        heard.clear();
    }

    qsizetype KeepAlives() { return box.Received("P").size(); }
};

TEST_F(LinkTest, OpensASecondAfterTheStartAndAsksForTheLatestRelease) {
    Launch();
    // The opening falls between 0.9 and 1.2 seconds after Launch, so both sides of the one-second
    // delay are checked.
    Run(0.9);
    EXPECT_TRUE(heard.isEmpty());
    Run(0.3);
    EXPECT_THAT(heard, ElementsAre("CONNECT", "CONNECT_STATUS"));
    using Release = GetLatestClientReleaseServerService;
    EXPECT_EQ(Release::GetLatestPlatformOnThisDeviceRelease(), box.State().release);
    EXPECT_EQ(Release::GetUrl(Release::Platform::IOS), "https://kavo.example/get/ios");

    Receive(R"({"id":"GET_LATEST_CLIENT_RELEASE","error":"no"})");
    EXPECT_EQ(Release::GetLatestPlatformOnThisDeviceRelease(), "Something went wrong");
}

TEST_F(LinkTest, ALostLinkEndsTheWaitAndDropsCommandsUntilThePlayerReconnects) {
    LogIn();
    StartWaiting();
    Command("drop");
    // Five seconds without a CONNECT in heard show that the client does not reopen the link by
    // itself.
    Run(5);
    EXPECT_THAT(heard, ElementsAre("STOPED"));
    EXPECT_FALSE(IsWaitPanelUp());

    const qint64 received = box.FramesReceived();
    LoginServerService::SendRequest("token");
    EXPECT_FALSE(IsWaitPanelUp());
    Connect();
    EXPECT_EQ(box.Received().sliced(received).size(), 1) << "Only the release is asked for: nothing is sent again";
}

TEST_F(LinkTest, ConnectingAgainClosesTheEarlierSocketWithoutAWord) {
    Connect();
    StartWaiting();
    WebSocketController::Instance()->Connect();
    Settle();
    EXPECT_THAT(heard, ElementsAre("CONNECT", "CONNECT_STATUS"));
    EXPECT_EQ(box.OpenSockets(), 1);
    EXPECT_FALSE(IsWaitPanelUp());
}

TEST_F(LinkTest, OnlyTheLossOfTheDevicesNetworkIsAnnounced) {
    Connect();
    StartWaiting();
    Reachability::Override(NetworkReachability::ReachableViaCarrierDataNetwork);
    Run(1);
    EXPECT_TRUE(heard.isEmpty());

    Reachability::Override(NetworkReachability::NotReachable);
    Run(1);
    EXPECT_FALSE(Message::Instance().SetId("P").Send());
    Reachability::Override({});
    Run(1);
    // Three overrides lead to one pair: neither the switch to carrier data nor the clearing of the
    // override adds an event.
    EXPECT_THAT(heard, ElementsAre("CONNECT_STATUS", "DISCONNECT"));
    EXPECT_EQ(Bus::Data<ConnectStatus>("CONNECT_STATUS"), ConnectStatus::Disconnect);
    EXPECT_FALSE(IsWaitPanelUp());
}

TEST_F(LinkTest, TheKeepAliveCountsFifteenTicksInTheGameAndPausesOnADisconnect) {
    Connect();
    Run(40.5);
    EXPECT_EQ(KeepAlives(), 0);

    Bus::Emit("LoadEssentialData");
    Run(14);
    EXPECT_EQ(KeepAlives(), 0);
    // 14 + 26 = 40 ticks hold two full fifteens, at 15 and 30, and leave 10 over.
    Run(26);
    ASSERT_EQ(KeepAlives(), 2);
    EXPECT_EQ(box.Received("P").first().text, R"({"id":"P"})");

    Bus::Emit("DISCONNECT");
    Run(60);
    Bus::Emit("LoadEssentialData");
    // The 10 ticks left over survive the disconnect: 10 + 4 = 14 sends nothing, and one more makes
    // 15. The 60 seconds in between add none.
    Run(4);
    EXPECT_EQ(KeepAlives(), 2);
    Run(1);
    EXPECT_EQ(KeepAlives(), 3);
}

TEST_F(LinkTest, AReplyCallbackRunsOnceAndNotForALaterAttempt) {
    Connect();
    QStringList replies;
    box.RefuseNext("JOIN_ARENA", "full");
    NetworkServiceSendMessage::JoinArena([&](const QString& reply) { replies.append("refused: " + reply); });
    Settle();
    box.AnswerNext("JOIN_ARENA", R"({"id":"JOIN_ARENA","data":"welcome"})");
    NetworkServiceSendMessage::JoinArena([&](const QString& reply) { replies.append(reply); });
    Settle();
    Receive(R"({"id":"JOIN_ARENA","data":"again"})");
    // The refused attempt's callback would add a text that starts with "refused: ", and a callback
    // that stayed registered would add "again".
    EXPECT_THAT(replies, ElementsAre("welcome"));
}

TEST_F(LinkTest, TheArenasSenderStartsABattleOnlyForATeamWithAMainHero) {
    LogIn();
    // Kept so that the team from the login can be put back after the empty list has replaced it.
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    MessageSender sender;
    sender.setProperty("messageToScreen", QVariant::fromValue(MessageEnum::JoinArenaPvE));
    Bus::Emit(EventName::PlayerEvent::BattleHeroes, HeroIds{});
    sender.SendMessage();
    Settle();
    EXPECT_THAT(box.Received("PLAY_PVE"), testing::IsEmpty());
    EXPECT_EQ(Bus::DataOr<QString>("PLAY_PVE_ERROR"), "Choose heroes before playing");

    Bus::Emit(EventName::PlayerEvent::BattleHeroes, team);
    sender.SendMessage();
    EXPECT_TRUE(IsWaitPanelUp());
    Settle();
    EXPECT_EQ(box.Received("PLAY_PVE").size(), 1);
}

} // namespace
} // namespace kavo
