/*
 * Logs players in over a scripted server and checks what the login leaves behind: the player
 * record, the held login reply, the loading panel and the replies kept by the services. Most tests
 * send through a service's static SendRequest and call Settle so that the sandbox's answers come
 * in; Receive hands the client a raw reply when a test needs one that the sandbox would not send.
 * The state is shared by the services, so the order of logins and replies within a test is part of
 * what is tested.
 */
#include "battle/tickets/BuyPvpTicketServerService.h"
#include "core/events/EventName.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Clock.h"
#include "login/account/GenNoneCodeServerService.h"
#include "login/account/LoginByPasswordServerService.h"
#include "login/account/LoginServerService.h"
#include "login/account/SetPasswordServerService.h"
#include "login/loading/LoadingPanelReporter.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/routing/NetworkAPIConfig.h"
#include "net/routing/OlderRoutes.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

class LoginServicesTest : public OnlineTest {
protected:
    static PlayerClientInfo& Me() { return NetworkService::PlayerInfo(); }
    // Refers to the reply that LoginServerService holds, so changes made through its setters, such
    // as SetNation, show up here without another login.
    static const LoginResponse& Account() { return LoginServerService::Response().data; }
};

TEST_F(LoginServicesTest, APasswordLoginFillsThePlayerRecord) {
    EXPECT_TRUE(NetworkService::IsNotLogged());
    LogIn();
    const sandbox::Account& alice = box.Player("alice");
    EXPECT_EQ(Me().id, alice.address);
    EXPECT_TRUE(NetworkService::IsSelf(alice.address));
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::Pebran), alice.pebran);
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::VeKo), alice.veko);
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::PvpTicket), alice.tickets);
    EXPECT_EQ(Me().energyInfo->Current(), alice.energy);
    // The capacity is worked out from the configuration by the player's energy level, so the
    // configuration must have been loaded by the time LogIn returns.
    EXPECT_EQ(Me().energyInfo->Capacity(), GameConfig().energy.GetCapacity(alice.energyLevel));
    EXPECT_EQ(LoginServerService::Instance().loginMode, LoginMode::Master);
}

TEST_F(LoginServicesTest, AWrongPasswordLogsOutAndLeavesTheBalances) {
    LogIn();
    // Alice is still logged in when the wrong password goes out: the refusal has to end that
    // session, yet leave the record's balances as they were.
    LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest("alice", "guess"));
    Settle();
    EXPECT_TRUE(NetworkService::IsNotLogged());
    EXPECT_EQ(LoginByPasswordServerService::Response().error, "Wrong user name or password");
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::Pebran), box.Player("alice").pebran);
    LoginServerService::SetUserName("nobody");
    EXPECT_FALSE(LoginServerService::IsBindingAccount());
}

TEST_F(LoginServicesTest, ASecondLoginBeforeTheLoadsEndCountsAfreshAndLoadsOnce) {
    Connect();
    Record({EventName::Client::LoadEssentialData});
    QList<double> progress;
    QObject::connect(LoadingPanelReporter::Instance(), &LoadingPanelReporter::OnLoading,
                     [&](double share) { progress.append(share); });
    // Both requests go out before any answer is handled, so the loads of the two logins overlap.
    // Were the answers counted over both logins, shares such as 0.125 would appear among the
    // quarters.
    for (int login = 0; login < 2; ++login) {
        LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest("alice", "secret"));
    }
    Settle();
    Run(10);
    // Each login asks for the configuration, hence two requests, but the end of loading is reached
    // and announced a single time.
    EXPECT_EQ(box.Received("LOAD_GAME_CONFIG").size(), 2);
    EXPECT_THAT(progress, testing::Each(testing::AnyOf(0.0, 0.25, 0.5, 0.75, 1.0))) << "four loads, counted afresh";
    EXPECT_EQ(std::ranges::count(progress, 1.0), 1);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(LoginServicesTest, ALoadingIsStalledOnceNoLoadHasAnsweredForItsPatience) {
    Connect();
    // An empty answer makes the sandbox stay silent, so these two loads remain open while the
    // others finish.
    box.AnswerNext("GET_REWARD_HISTORY_ALL", {});
    box.AnswerNext("GET_LIST_TREE", {});
    int stalls = 0;
    QObject::connect(LoadingPanelReporter::Instance(), &LoadingPanelReporter::OnStalled, [&] { ++stalls; });
    LoginByPasswordServerService::SendRequest(LoginByHashMasterPasswordRequest("alice", "secret"));
    Settle();
    Run(15);
    // This comes 15 seconds into the wait and restarts it. After the next 15 seconds 30 have
    // passed since the login but 15 since the last answer, so nothing is stalled; 6 more make 21
    // and the stall is reported.
    Receive(R"({"id":"GET_LIST_TREE","data":[]})");
    Run(15);
    EXPECT_EQ(stalls, 0) << "an answer gives the rest the whole patience again";
    Run(6);
    EXPECT_EQ(stalls, 1);
    EXPECT_TRUE(LoadingPanelReporter::Instance()->IsStalled());
    // A stall that goes on is not reported again.
    Run(30);
    EXPECT_EQ(stalls, 1);

    LoadingPanelReporter::Instance()->Retry();
    Settle();
    EXPECT_FALSE(LoadingPanelReporter::Instance()->IsStalled());
    // The first request and the one from Retry make two: a retry sends the unanswered load again.
    EXPECT_EQ(box.Received("GET_REWARD_HISTORY_ALL").size(), 2);
}

TEST_F(LoginServicesTest, TheWalletHandshakeLogsInOnceAlsoAfterARefusedSignature) {
    Connect();
    const QString address = "0x00112233445566778899aabbccddeeff00112233";
    const auto logInAs = [&](const QString& signer) {
        // The signer is captured by value because the function stays in the service after this
        // call has returned and its argument is gone.
        NetworkService::Instance()->signNonce = [signer](const QString& nonce) {
            return Task<QString>::Ready(sandbox::WalletSignature(signer, nonce));
        };
        Me().address = address;
        GenNoneCodeServerService::SendRequest({address});
        Settle();
    };
    // The nonce is signed in another name than the address that asked for it, so the handshake
    // stops before the login request.
    logInAs("a forger");
    EXPECT_TRUE(NetworkService::IsNotLogged());

    logInAs(address);
    EXPECT_EQ(Me().id, address);
    // Two handshakes were started but the refused one sent no login, so a single request is
    // expected, carrying the token kept in the player record.
    ASSERT_EQ(box.Received("LOGIN_BY_METAMASK").size(), 1);
    EXPECT_EQ(box.Received("LOGIN_BY_METAMASK").first().data["token"].toString(), Me().authToken);
    // The pattern fixes the whole message text: no spaces, the keys in alphabetical order, and
    // nothing besides the address and the signature.
    EXPECT_THAT(
        box.Received("VERIFY_SIGNATURE").last().text.toStdString(),
        testing::MatchesRegex(R"(\{"data":\{"address":"0x\w+","signature":"0x\w+"\},"id":"VERIFY_SIGNATURE"\})"));
    EXPECT_EQ(LoginServerService::Instance().loginMode, LoginMode::MetaMask);
}

TEST_F(LoginServicesTest, OverlappingPasswordBindingsEachGetTheirOwnReply) {
    LogIn();
    LoginServerService::SetHasMasterPassword(false);
    // The refusal belongs to the first of two requests with the same id. Replies must be paired
    // with requests in the order of sending, or the master flag would be set for the slave
    // password's success.
    box.RefuseNext("SET_PASSWORD", "no");
    SetPasswordServerService::SendRequest(BindingMasterPasswordRequest("one"));
    SetPasswordServerService::SendRequest(BindingSlavePasswordRequest("two"));
    Settle();
    EXPECT_FALSE(Account().hasMasterPassword);
    EXPECT_TRUE(Account().hasSlavePassword);

    LoginByPasswordServerService::SendRequest(LoginByHashSlavePasswordRequest("alice", "two"));
    Settle();
    EXPECT_EQ(LoginServerService::Instance().loginMode, LoginMode::Slave);
}

TEST_F(LoginServicesTest, OnlyALoginAsAnotherPlayerDropsRepliesSelectionsAndChainBalances) {
    Record({"PlayerChanged"});
    LogIn("alice");
    // No request was sent for this reply; it just gives the service something to hold, which
    // alice's second login must keep and bob's must drop.
    Receive(R"({"id":"SET_PASSWORD","data":"done"})");
    Bus::SetData("PvpRoom", 3);
    Me().inventory.SetMoney(MoneyType::Kavo, 40);
    Preferences::SetString("haveMusic", "False");
    LogIn("alice");
    EXPECT_TRUE(heard.isEmpty());

    LogIn("bob");
    EXPECT_EQ(heard.size(), 1);
    EXPECT_FALSE(SetPasswordServerService::Response().hasData);
    EXPECT_FALSE(Bus::HasData("SET_PASSWORD"));
    EXPECT_FALSE(Bus::HasData("PvpRoom"));
    // The connection status describes the link and not the player, so it stays through the change.
    EXPECT_TRUE(Bus::HasData("CONNECT_STATUS"));
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::Kavo), 0);
    EXPECT_EQ(Me().id, box.Player("bob").address);
    EXPECT_EQ(Preferences::GetString("haveMusic"), "False") << "the device keeps its settings";
}

TEST_F(LoginServicesTest, EveryServiceOfBothRoutersDropsTheEarlierPlayersReplyAndRequests) {
    LogIn("alice");
    // Every routed command leaves something behind: a refusal is kept as a reply too.
    QStringList ids = OlderRoutes().keys();
    for (const IServerAPI* service : NetworkAPIConfig().services) {
        ids.append(service->APIName());
    }
    // A command may be listed by both routers, and one refusal for each id is enough.
    ids.removeDuplicates();
    for (const QString& id : std::as_const(ids)) {
        Receive(QString(R"({"id":"%1","error":"for alice"})").arg(id).toUtf8());
    }
    // A purchase that alice's link never had answered.
    box.AnswerNext("BUY_PVP_TICKET", {});
    BuyPvpTicketServerService::SendRequest({5});
    Settle();

    QStringList kept;
    // The check runs inside the event, while bob's login is still under way. Looking after LogIn
    // would also find the replies that belong to bob.
    Bus::Subscribe(EventName::Client::PlayerChanged, nullptr, [&] {
        for (const IServerAPI* service : PerGame<ServerServices>().all) {
            if (service->HoldsReply() && !service->OutlivesPlayer()) {
                kept.append(service->APIName());
            }
        }
    });
    LogIn("bob");
    EXPECT_THAT(kept, testing::IsEmpty());

    // Bob's own purchase is the only one that his reply can edit by.
    const int tickets = Me().inventory.GetMoney(MoneyType::PvpTicket);
    // If alice's unanswered purchase of 5 were still queued, bob's reply would be paired with it
    // and add 5 tickets instead of 1.
    BuyPvpTicketServerService::SendRequest({1});
    Settle();
    EXPECT_EQ(Me().inventory.GetMoney(MoneyType::PvpTicket), tickets + 1);
}

TEST_F(LoginServicesTest, TheNationLockCountsDownAndFreeMaterialsRunOut) {
    Receive(R"({"id":"LOGIN_TESTING","data":{"id":"a","numberLimitReceivedFreeMaterial":4}})");
    Receive(R"({"id":"LOAD_GAME_CONFIG","data":{"nation":{"limit-day-update-nation":7}}})");
    EXPECT_EQ(Account().LockDayChangeNation(), 0);
    LoginServerService::SetNation("VN");
    // The lock is counted from the moment SetNation was called: 7 days less 3 leaves 4, and 7 less
    // 8 gives -1, so the result is not cut off at zero.
    Clock::SetNow(StartTime.addDays(3));
    EXPECT_EQ(Account().LockDayChangeNation(), 4);
    Clock::SetNow(StartTime.addDays(8));
    EXPECT_EQ(Account().LockDayChangeNation(), -1);

    // The field counts up while the getter tells what is left: 4 leaves 1. The first call raises
    // it to 5 and the second changes nothing, so the count does not pass 5.
    EXPECT_EQ(LoginServerService::GetNumberReceivedFreeMaterial(), 1);
    LoginServerService::SubNumberReceivedFreeMaterial();
    LoginServerService::SubNumberReceivedFreeMaterial();
    EXPECT_EQ(Account().numberLimitReceivedFreeMaterial, 5);
}

} // namespace
} // namespace kavo
