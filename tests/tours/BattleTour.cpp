#include "battle/services/EndGameServerService.h"
#include "battle/services/StartGameServerService.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

class BattleTour : public TourTest {
protected:
    /// From the hall to the arena's battle page.
    void OpenArena() {
        player.Tap("Arena");
        player.Tap("Battle");
        player.WaitFor("Boss battle");
    }

    /// Plays the highest card of every round until the end, as a player who wants to win.
    void PlayEveryRound(int lastRound = 10) {
        for (int round = 0; round < lastRound && !IsOpen(UIId::PvPResultStatus) && !IsOpen(UIId::PvPOpinionDisconnect);
             ++round) {
            Until([] { return IsOpen(UIId::SelectCardPanel) || IsOpen(UIId::PvPResultStatus); }, 30, "a hand of cards");
            if (!IsOpen(UIId::SelectCardPanel)) {
                break;
            }
            player.Tap("card 5");
            player.Tap("play card");
            Until([] { return !IsOpen(UIId::SelectCardPanel); }, 10, "the card played");
        }
    }

    void AwaitResult() {
        Until([] { return IsOpen(UIId::PvPResultStatus); }, 90, "the result");
    }

    void Until(const std::function<bool()>& condition, double seconds, const char* what) {
        ASSERT_TRUE(RunUntil(condition, seconds)) << what;
    }

    int Balance(MoneyType type) { return NetworkService::PlayerInfo().inventory.GetMoney(type); }
};

TEST_F(BattleTour, ABossIsBeatenThenLostToAndFoughtAgain) {
    SignIn();
    OpenArena();
    player.Photograph("MyTeamPopup");
    player.Tap("pve rewards");
    player.Photograph("PveRewardInfoPopup");
    player.PressBack();

    Command("battle win 1");
    player.Tap("fight boss");
    player.WaitFor("Phase 1", 10);
    player.Photograph("PvpBattleWindow");
    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the first hand");
    player.Tap("card 3");
    player.Photograph("SelectCardPanel");
    player.Tap("card 5");
    player.Tap("play card");
    player.WaitFor("Win Card", 10);
    player.Photograph("PvpBattleWindow-round");
    PlayEveryRound();
    AwaitResult();
    player.Photograph("PvPResultStatus");
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    player.Tap("continue");
    Until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5,
          "the reward or the scores");
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Photograph("PvpBattleRewardPopup");
        player.Tap("scores");
    }
    Until([] { return IsOpen(UIId::PvpBattleResultPopup); }, 5, "the scores");
    player.Photograph("PvpBattleResultPopup");
    EXPECT_EQ(Balance(MoneyType::Pebran), box.Player("alice").pebran);

    Command("battle lose 2");
    player.Tap("next battle");
    Until([] { return StartGameServerService::Data().boss.faction == 2; }, 10, "the second battle");
    PlayEveryRound();
    AwaitResult();
    player.Photograph("PvPResultStatus-lose");
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Lose);
    player.Tap("continue");
    Until([] { return IsOpen(UIId::PvpBattleResultPopup) || IsOpen(UIId::PvpBattleRewardPopup); }, 5, "the scores");
    player.Tap("to hall");
    Until([] { return IsOpen(UIId::MainHallWindow); }, 5, "the hall");
    EXPECT_EQ(Balance(MoneyType::Pebran), box.Player("alice").pebran);
    EXPECT_EQ(NetworkService::PlayerInfo().energyInfo->Current(), box.Player("alice").energy);
}

} // namespace
} // namespace kavo
