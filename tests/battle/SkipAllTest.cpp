/*
 * Feeds SKIP_ALL_GAME replies to a logged-in game and checks what each one leads to: the summed
 * report, the credited balances, the energy charged, or the screen asked for after an error. The
 * last test runs the other way, from taps on a confirm button to the messages that were sent.
 * Player state is reached through NetworkService::PlayerInfo, so balances are noted after LogIn
 * and compared as differences.
 */
#include "battle/skipall/SkipAllGameServerService.h"
#include "battle/skipall/SkipAllWidgets.h"
#include "core/player/EnergyInfo.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using SkipAllTest = OnlineTest;

TEST_F(SkipAllTest, TheReportMergesFragmentsAndOnlyTicketsAndVeKoAreCredited) {
    LogIn();
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    const int veko = balances.GetMoney(MoneyType::VeKo);
    const int tickets = balances.GetMoney(MoneyType::PvpTicket);
    const int pebran = balances.GetMoney(MoneyType::Pebran);
    // Both fragment rewards have type 1, so they must end up in a single item with the count 2 + 3
    // = 5.
    Receive(R"({"id":"SKIP_ALL_GAME","data":[{"isWin":true,"rewardVEKToken":2,"rewardPBRToken":7,"rewardExp":5},
        {"isWin":false,"rewardFragment":{"type":1,"number":2}},
        {"isWin":true,"rewardFragment":{"type":1,"number":3},"rewardNumberPVPTicket":1}]})");
    const ReportResult report = SkipAllGameReporter::TotalSkipAllGameResult(SkipAllGameServerService::Data());
    EXPECT_EQ(report.totalBattle, 3);
    EXPECT_EQ(report.totalVictory, 2);
    EXPECT_EQ(report.totalLose, 1);
    EXPECT_EQ(report.totalVeKo, 2);
    EXPECT_EQ(report.totalPebran, 7);
    EXPECT_EQ(report.rewardNumberPvpTicket, 1);
    ASSERT_EQ(report.totalFragmentItems.size(), 1);
    EXPECT_EQ(report.totalFragmentItems[0].count, 5);
    EXPECT_EQ(balances.GetMoney(MoneyType::VeKo), veko + 2);
    EXPECT_EQ(balances.GetMoney(MoneyType::PvpTicket), tickets + 1);
    // The 7 Pebran show up in the report, but the reply must leave the balance as it was.
    EXPECT_EQ(balances.GetMoney(MoneyType::Pebran), pebran);
}

TEST_F(SkipAllTest, TheSkippedBattlesArePaidForInTheHallButNeverBelowNothing) {
    LogIn();
    Load("HallTopBar {}");
    EnergyInfo& energy = *NetworkService::PlayerInfo().energyInfo;
    const int cost = EnergyInfo::EnergyNeedForBattle();
    // With a cost of zero every expectation below would hold without anything being charged.
    ASSERT_GT(cost, 0);
    // Enough for three battles: the first reply takes two and leaves one cost, the error takes
    // nothing, and the second reply asks for two again, which must end at 0 and not at minus one
    // cost.
    energy.SetCurrent(3 * cost);
    const QByteArray twoBattles = R"({"id":"SKIP_ALL_GAME","data":[{"isWin":true},{"isWin":false}]})";
    Receive(twoBattles);
    EXPECT_EQ(energy.Current(), cost);
    Receive(R"({"id":"SKIP_ALL_GAME","error":"Not enough energy"})");
    EXPECT_EQ(energy.Current(), cost);
    Receive(twoBattles);
    EXPECT_EQ(energy.Current(), 0);
}

TEST_F(SkipAllTest, ARefusalLeadsToTheTeamOrToTheInfoPopupAndCreditsNothing) {
    LogIn();
    const int veko = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::VeKo);
    std::optional<UIRequest> asked;
    Bus::Subscribe(EventName::UI::RequestScreen, nullptr,
                   [&] { asked = Bus::Data<UIRequest>(EventName::UI::RequestScreen); });
    Receive(R"({"id":"SKIP_ALL_GAME","error":"Choose heroes before playing"})");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->id, UIId::SelectTeamWindow);
    Receive(R"({"id":"SKIP_ALL_GAME","error":"Not enough energy"})");
    ASSERT_EQ(asked->id, UIId::InfoPopup);
    EXPECT_EQ(std::any_cast<InfoPopupData2>(asked->data).title, "Out of Energy");
    // The error text is matched with its case: in lower case it still opens a popup, but without
    // the title. Had no new request come, the title of the previous one would still be here and
    // the comparison would fail.
    Receive(R"({"id":"SKIP_ALL_GAME","error":"not enough energy"})");
    EXPECT_EQ(std::any_cast<InfoPopupData2>(asked->data).title, "");
    EXPECT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::VeKo), veko);
}

TEST_F(SkipAllTest, ADoubleTapSkipsOnceAndARosterOnALaterLinkSkipsNothing) {
    LogIn();
    Load(R"(Button { objectName: "ok"; SkipAllBattleConfirmPanel {} })");
    auto& ok = Find<Button>("ok");
    emit ok.clicked();
    // The second tap comes before the first is answered and sends nothing. After Settle a tap
    // counts again, which makes two messages in all.
    emit ok.clicked();
    Settle();
    emit ok.clicked();
    Settle();
    EXPECT_THAT(box.Received("SKIP_ALL_GAME"), testing::SizeIs(2)) << "once per answered question";

    emit ok.clicked();
    // The link drops while the tap's question is still open, so the count has to stay at 2 even
    // after everything has settled.
    Bus::Emit(EventName::Server::Disconnect);
    Settle();
    EXPECT_THAT(box.Received("SKIP_ALL_GAME"), testing::SizeIs(2));
    emit ok.clicked();
    Settle();
    EXPECT_THAT(box.Received("SKIP_ALL_GAME"), testing::SizeIs(3)) << "the question can be asked again";
}

} // namespace
} // namespace kavo
