/*
 * Feeds raw server frames to the client and checks what the routing turns them into: bus events
 * and their order, held lottery wins, queued commands and opened screens. Record names the events
 * to watch, Receive passes a frame in, and heard then lists the watched events in the order they
 * were published. Two tests go through the test server and a login request instead, to check a
 * refusal and an unreadable reply; two others subscribe to the bus themselves to read the data
 * behind an event.
 */
#include "core/events/EventName.h"
#include "login/account/LoginServerService.h"
#include "lottery/services/WinLotteryServerService.h"
#include "net/routing/CommandNextServerResponseQueue.h"
#include "net/routing/ServerNotices.h"
#include "support/HeroFrames.h"
#include "support/OnlineTest.h"
#include "ui/flow/UIRequest.h"

namespace kavo {
namespace {

using RoutersTest = OnlineTest;

TEST_F(RoutersTest, EachFramePublishesExactlyItsEventsInOrder) {
    // The text of an error decides its event, whatever the case of its letters: "MAINtenance"
    // yields INFO alone, and "NOT EXIST BOT" wins over the "not enough energy" before it. The
    // other errors here, even an object, end in ERRORUnknown. Some commands publish their own
    // event before the error events, others skip it. Frames that lack an id, are cut short or hold
    // an array publish none of the watched events.
    const std::pair<QByteArray, QStringList> frames[] = {
        {R"({"id":"LOGIN_BY_PASSWORD","data":{"id":"a"}})", {"LOGIN_BY_PASSWORD", "LOGIN_BY_METAMASK"}},
        {R"({"id":"LOGIN_TESTING","data":{"id":"a"}})", {"LOGIN_BY_METAMASK"}},
        {R"({"id":"LOGIN_BY_PASSWORD","error":"no"})",
         {"LOGIN_BY_PASSWORD", "LOGIN_BY_METAMASK_ERROR", "ERRORUnknown"}},
        {R"({"id":"INFO","data":{"info":"soon"}})", {"INFO", "INFO"}},
        {R"({"id":"NEW","error":"Server MAINtenance"})", {"INFO"}},
        {R"({"id":"NEW","error":"not enough energy, NOT EXIST BOT"})", {"NEW_ERROR", "ERRORNotExistBot"}},
        {R"({"id":"NEW","error":{"code":1}})", {"NEW_ERROR", "ERRORUnknown"}},
        {R"({"id":"NEW","data":1,"error":null})", {}},
        {R"({"id":"JOIN_ARENA","data":"ok","error":""})", {"JOIN_ARENA", "JOIN_ARENA_ERROR", "ERRORUnknown"}},
        {R"({"id":"JOIN_ARENA"})", {}},
        {R"({"id":"UPDATE_ENERGY","error":"no"})", {"UPDATE_ENERGY", "UPDATE_ENERGY_ERROR", "ERRORUnknown"}},
        {R"({"id":"DISCONNECT","data":{"info":"Someone is login with same address"}})",
         {"DISCONNECT", "ERRORSomeOneLoginSameAddress"}},
        {R"({"id":"HERO_HAS_CHANGED"})", {"HERO_HAS_CHANGED"}},
        {R"({"error":"no id"})", {}},
        {R"({"id":"INFO")", {}},
        {"[]", {}},
    };
    // Names that no row expects, recorded so that publishing one of them makes a row fail;
    // "_ERROR" would be the error event of a frame without an id.
    QStringList events = {"NEW", "LOGIN_TESTING", "LOGIN_BY_PASSWORD_ERROR", "ERRORMaintaining", "_ERROR"};
    for (const auto& [frame, expected] : frames) {
        events += expected;
    }
    // Names such as ERRORUnknown occur in several rows. Each is recorded once, so the two INFO
    // entries of one row stand for two events.
    events.removeDuplicates();
    Record(events);
    for (const auto& [frame, expected] : frames) {
        heard.clear();
        Receive(frame);
        EXPECT_EQ(heard, expected) << frame.toStdString();
    }
}

TEST_F(RoutersTest, MaintenanceOpensItsScreenAndAMaintenanceRefusalCarriesItsText) {
    Connect();
    Command("maintenance Back at noon");
    EXPECT_EQ(Bus::DataOr<UIRequest>("ScreenRequest").id, UIId::MaintainPopup);
    LoginServerService::SendRequest("token");
    Settle();
    // The text now comes from the refused login and no longer from the command above.
    EXPECT_EQ(Bus::DataOr<ServerMaintainingResponse>("INFO").info, "The server is under maintenance");
}

TEST_F(RoutersTest, AMistypedReplyIsAnErrorThatEndsTheWait) {
    Connect();
    box.AnswerNext("LOGIN_BY_METAMASK", R"({"id":"LOGIN_BY_METAMASK","data":{"id":"a","pbrToken":[]}})");
    LoginServerService::SendRequest("token");
    Settle();
    EXPECT_EQ(LoginServerService::Response().error, ServerFrame::Unreadable);
    EXPECT_TRUE(LoginServerService::IsNotLoggedIn());
    EXPECT_FALSE(IsWaitPanelUp());
}

TEST_F(RoutersTest, WonLotteriesAreHeldUntilTheScreensAllowThemAndThenDeliveredInOrder) {
    QList<qint64> numbers;
    // The number is read at the moment of each event; if both held wins were delivered with the
    // latest response, the list would begin 2, 2.
    Bus::Subscribe("WIN_LOTTERY", nullptr,
                   [&] { numbers.append(WinLotteryServerService::Response().data.luckyNumber); });
    Record({"WIN_LOTTERY", "ShowWinner"});
    Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":1}})");
    Bus::Emit("AllowLottery", false);
    Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":2}})");
    EXPECT_TRUE(heard.isEmpty());

    Bus::Emit("AllowLottery", true);
    // By now nothing is held any more, and the exact list below shows that a second permission
    // delivers neither win again.
    Bus::Emit("AllowLottery", true);
    Receive(R"({"id":"WIN_LOTTERY","data":{"luckyNumber":3}})");
    EXPECT_THAT(heard, testing::ElementsAre("WIN_LOTTERY", "WIN_LOTTERY", "ShowWinner", "WIN_LOTTERY"));
    EXPECT_EQ(numbers, QList<qint64>({1, 2, 3}));
}

TEST_F(RoutersTest, AResultThatTheServerRefusedOpensNoScreen) {
    LogIn();
    Load(R"(Item { UIFlowController {
        flowConfig: UIFlowConfig {
            requests: UIFlowRequests {
                onBreedingSuccess: UIRequest { action: UIAction.Open; uiId: UIId.ReceiveHeroPopup }
                onFusionSuccess: UIRequest { action: UIAction.Open; uiId: UIId.FusionResultWindow }
                onConvertKeyPvp: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup }
                onWinLottery: UIRequest { action: UIAction.Open; uiId: UIId.WinLotteryPopup }
            }
            infoDataPreset: InfoDataPreset {
                openInfoPopup: UIRequest { action: UIAction.Open; uiId: UIId.InfoPopup }
                loginSameAddress: InfoPopupPreset {}
                empty: InfoPopupPreset {}
            }
        }
    } })");
    // Without this the WIN_LOTTERY frame would be held, as in the test above, and its screen would
    // not open.
    Bus::Emit("AllowLottery", true);
    QList<UIId> opened;
    Bus::Subscribe(EventName::UI::RequestScreen, nullptr, [&] {
        if (const auto request = Bus::Data<UIRequest>(EventName::UI::RequestScreen)) {
            opened.append(request->id);
        }
    });
    const std::tuple<QByteArray, QByteArray, UIId> results[] = {
        {"BREEDING_SUCCESS", R"({"hero":{"bodyParts":)" + BodyPartsOf(213122222241) + "}}", UIId::ReceiveHeroPopup},
        {"FUSION_SUCCESS", R"({"mainHero":{"bodyParts":)" + BodyPartsOf(213122222241) + "}}", UIId::FusionResultWindow},
        {"CONVERT_PVP_KEY_TO_REWARD", "[]", UIId::InfoPopup},
        {"WIN_LOTTERY", R"({"luckyNumber":1})", UIId::WinLotteryPopup},
    };
    for (const auto& [command, data, screen] : results) {
        opened.clear();
        Receive(R"({"id":")" + command + R"(","error":"no"})");
        EXPECT_FALSE(opened.contains(screen)) << command.toStdString();
        Receive(R"({"id":")" + command + R"(","data":)" + data + "}");
        EXPECT_EQ(opened.count(screen), 1) << command.toStdString();
    }
}

TEST_F(RoutersTest, QueuedCommandsRunOnceBetweenTheEventAndItsErrors) {
    struct EmitCommand : ICommand {
        void Execute() override { Bus::Emit("command"); }
    };
    Record({"UPDATE_ENERGY", "command", "UPDATE_ENERGY_ERROR"});
    CommandNextServerResponseQueue::AddCommand("UPDATE_ENERGY", std::make_shared<EmitCommand>());
    // A frame with another id leaves the queued command waiting. The next frame runs it between
    // the event and its error, and the last one finds the queue empty.
    Receive(R"({"id":"NEW"})");
    Receive(R"({"id":"UPDATE_ENERGY","error":"no"})");
    Receive(R"({"id":"UPDATE_ENERGY"})");
    EXPECT_THAT(heard, testing::ElementsAre("UPDATE_ENERGY", "command", "UPDATE_ENERGY_ERROR", "UPDATE_ENERGY"));
}

} // namespace
} // namespace kavo
