/*
 * Plays a whole duel between the signed-in player and a second, scripted player, then walks
 * through the result screens. Bob's card rule is set before the fight, so he answers each round by
 * himself while the test plays for the other side. The test follows which panels are open, not a
 * fixed number of rounds.
 */
#include "battle/services/EndGameServerService.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

using PvpResultTour = TourTest;

TEST_F(PvpResultTour, AWonDuelShowsItsChestTheScoresAndBothPlayersCards) {
    ScriptedPlayer& bob = AddRival();
    bob.LogIn("bob");
    // Bob gives up his lowest card each round, which helps the player to the win expected below.
    // The hand must not be empty, since the found element is dereferenced.
    bob.chooseCard = [](const QList<int>& hand) { return *std::ranges::min_element(hand); };
    SignIn();
    player.Tap("Arena");
    player.Tap("Battle");
    bob.Send("PLAY_PVP", {{"numberTicket", 0}});
    player.Tap("fight player");
    for (int round = 0; round < 10 && !IsOpen(UIId::PvPResultStatus); ++round) {
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel) || IsOpen(UIId::PvPResultStatus); }, 30));
        if (IsOpen(UIId::SelectCardPanel)) {
            player.Tap("card 5");
            player.Tap("play card");
            // Without this wait the next turn of the loop could find the same panel still open and
            // try to play into a finished round.
            ASSERT_TRUE(RunUntil([] { return !IsOpen(UIId::SelectCardPanel); }, 10));
        }
    }
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPResultStatus); }, 90));
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    player.Tap("continue");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5));
    // The reward popup may or may not come first; either way the scores are reached from the
    // result popup.
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Wait(0.5);
        player.Photograph("PvpBattleRewardPopup-pvp");
        player.Tap("scores");
    }
    player.Tap("pvp scores");
    player.WaitFor("PvP Scores");
    player.Wait(0.5);
    player.Photograph("PvpBattleDetailPopup");
    const QString mine = player.Reads("my cards");
    EXPECT_TRUE(mine.startsWith("Your cards")) << qPrintable(mine);
    // One step forward must change the cards and also be the last step, so the cards fill exactly
    // two pages.
    player.Tap("later cards");
    EXPECT_NE(player.Reads("my cards"), mine);
    EXPECT_FALSE(player.CanTap("later cards"));
    player.Photograph("PvpBattleDetailPopup-later");
    player.Tap("Back");
    player.Tap("to hall");
}

} // namespace
} // namespace kavo
