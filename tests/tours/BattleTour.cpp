/*
 * Plays whole battles, against bosses and against a second scripted player, and checks the
 * screens, the result and the balances against the sandbox. Most tests sign in, open the arena,
 * tap a fight, play hands and await the result. How a battle will go is settled through `Command`
 * or `box.State().arena` before the tap that asks for it. Steps wait for a screen or a text rather
 * than for a fixed time, except where an animation or a countdown is itself being looked at.
 */
#include "battle/cards/CardWidgets.h"
#include "battle/emotions/EmotionWidgets.h"
#include "battle/rewardtable/RewardTableWidgets.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/StartGameServerService.h"
#include "battle/stage/StageWidgets.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/world/Camera.h"
#include "heroes/model/OptimizeHeroModel.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "ui/flow/UIObject.h"

#include <QJsonArray>
#include <QPointer>

namespace kavo {
namespace {

// The helpers work on whatever screen is open: `OpenArena` needs the hall, and `PlayEveryRound`
// needs a battle under way.
class BattleTour : public TourTest {
protected:
    /// Long enough for the round's revealed cards to turn face up.
    static constexpr double CardTurned = 0.6;

    /// From the hall to the arena's battle page.
    void OpenArena() {
        player.Tap("Arena");
        player.Tap("Battle");
        player.WaitFor("Boss battle");
    }

    /// Plays the highest card of every round until the end, as a player who wants to win.
    void PlayEveryRound(int lastRound = 10) {
        // `lastRound` is an upper limit. The loop stops earlier when the result opens or when the
        // opponent's leaving is announced.
        for (int round = 0; round < lastRound && !IsOpen(UIId::PvPResultStatus) && !IsOpen(UIId::PvPOpinionDisconnect);
             ++round) {
            // A battle may end without another hand, so the result also ends the wait.
            Until([] { return IsOpen(UIId::SelectCardPanel) || IsOpen(UIId::PvPResultStatus); }, 30, "a hand of cards");
            // Reached when the battle is over, and also when the wait ran out; either way there is
            // no hand to play.
            if (!IsOpen(UIId::SelectCardPanel)) {
                break;
            }
            player.Tap("card 5");
            player.Tap("play card");
            // Without this wait the next turn of the loop would find the same panel still open and
            // take it for a new hand.
            Until([] { return !IsOpen(UIId::SelectCardPanel); }, 10, "the card played");
        }
    }

    void AwaitResult() {
        Until([] { return IsOpen(UIId::PvPResultStatus); }, 90, "the result");
    }

    // A timeout records a failure that names what was awaited. As a fatal assertion leaves just
    // the function it stands in, the calling test runs on after it.
    void Until(const std::function<bool()>& condition, double seconds, const char* what) {
        ASSERT_TRUE(RunUntil(condition, seconds)) << what;
    }

    // The balance as the client holds it. Tests set it against `box.Player`, the server's account,
    // to see that both agree.
    int Balance(MoneyType type) { return NetworkService::PlayerInfo().inventory.GetMoney(type); }

    /// The emotions on the stage, left to right: whether each lies on the player's half.
    QList<bool> EmotionSides() {
        QList<qreal> places;
        for (const EmotionCellView* cell : FindComponentsBelow<EmotionCellView>(Scene::Root())) {
            // Cells with a button are the choices in the chat panel; those without one are
            // emotions that have been sent.
            if (cell->IsActiveAndEnabled() && !cell->button) {
                // Takes the middle of each cell in scene coordinates, so that cells with different
                // parents can be compared.
                places.append(cell->Object()->mapToScene({cell->Object()->width() / 2, 0}).x());
            }
        }
        // Sorting makes the answer independent of the order in which the cells are found. On a
        // scene 1000 wide, middles at 800 and 200 become 200 and 800, which gives true, false.
        std::ranges::sort(places);
        QList<bool> sides;
        for (const qreal x : places) {
            sides.append(x < Scene::Root()->width() / 2);
        }
        return sides;
    }

    /// The hero models and bosses that stand in the world.
    static qsizetype ModelsOnView() {
        // Models that exist but are switched off do not count, so the number is what the player
        // could see.
        const auto shown = [](const Component* model) { return model->IsActiveAndEnabled(); };
        return std::ranges::count_if(FindComponentsBelow<OptimizeHeroModel>(Scene::Root()), shown) +
               std::ranges::count_if(FindComponentsBelow<BossModel>(Scene::Root()), shown);
    }
};

// Wins one battle and goes straight from its scores into a second one that is lost, to catch
// anything the first leaves behind.
TEST_F(BattleTour, ABossIsBeatenThenLostToAndFoughtAgain) {
    SignIn();
    OpenArena();
    player.Photograph("MyTeamPopup");
    player.Tap("pve rewards");
    player.Photograph("PveRewardInfoPopup");
    player.PressBack();

    // Fixes both the outcome and the boss, here a win against boss 1. It has to come before the
    // tap that starts the battle.
    Command("battle win 1");
    player.Tap("fight boss");
    player.WaitFor("Phase 1", 10);
    EXPECT_TRUE(SoundPlayer::IsPrepared("critical")) << "a round's sounds are decoded as the battle starts";
    player.Photograph("PvpBattleWindow");
    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the first hand");
    for (const BattleCard* card : FindComponentsBelow<BattleCard>(Scene::Root())) {
        EXPECT_EQ(card->face->scale(), 1) << "the first hand is dealt at rest, as every other is";
    }
    player.Tap("card 3");
    player.Photograph("SelectCardPanel");
    player.Tap("card 5");
    player.Film("battle", 4.5);
    player.Tap("play card");
    player.WaitFor("Win Card", 10);
    player.Photograph("PvpBattleWindow-round", CardTurned);
    PlayEveryRound();
    AwaitResult();
    player.Photograph("PvPResultStatus");
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    player.Tap("continue");
    // Either popup may follow the result, as a reward is not shown after every battle.
    Until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5,
          "the reward or the scores");
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Photograph("PvpBattleRewardPopup");
        player.Tap("scores");
    }
    Until([] { return IsOpen(UIId::PvpBattleResultPopup); }, 5, "the scores");
    player.Photograph("PvpBattleResultPopup");
    EXPECT_EQ(Find<Picture>("flag").y(), 0) << "against the bot the flag hangs at the top";
    // What the client added up by itself must equal the server's balance.
    EXPECT_EQ(Balance(MoneyType::Pebran), box.Player("alice").pebran);

    Command("battle lose 2");
    player.Tap("next battle");
    // The data of the first battle stays readable until the second start arrives, so the wait is
    // for the new boss's faction. Only then does an open hand surely belong to the second battle.
    Until([] { return StartGameServerService::Data().boss.faction == 2; }, 10, "the second battle");
    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the second battle's first hand");
    EXPECT_EQ(ModelsOnView(), 3) << "both heroes and the boss, and nothing of the first battle";
    PlayEveryRound();
    AwaitResult();
    player.Photograph("PvPResultStatus-lose");
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Lose);
    player.Tap("continue");
    Until([] { return IsOpen(UIId::PvpBattleResultPopup) || IsOpen(UIId::PvpBattleRewardPopup); }, 5, "the scores");
    player.Tap("to hall");
    Until([] { return IsOpen(UIId::MainHallWindow); }, 5, "the hall");
    player.Photograph("MainHallWindow-after-battle");
    // Back in the hall, the models of both battles must be gone.
    EXPECT_EQ(ModelsOnView(), 0);
    EXPECT_EQ(Balance(MoneyType::Pebran), box.Player("alice").pebran);
    EXPECT_EQ(NetworkService::PlayerInfo().energyInfo->Current(), box.Player("alice").energy);
}

TEST_F(BattleTour, APlayerIsFoughtWithEmotionsBothWaysUntilTheyLeave) {
    // Bob is a second client of the same server, run by the script: he answers each hand with its
    // first card and sends just what the test tells him to.
    ScriptedPlayer& bob = AddRival();
    bob.LogIn("bob");
    bob.chooseCard = [](const QList<int>& hand) { return hand.first(); };
    SignIn();
    // Both numbers are read before the battle, so that the gain can be checked afterwards.
    const int tickets = Balance(MoneyType::PvpTicket);
    const int wins = LoginServerService::LoginResponse()->numberPVPContestWinGame;
    OpenArena();
    // Bob asks first and is already waiting when the player searches, so the two are paired with
    // each other.
    bob.Send("PLAY_PVP", {{"numberTicket", 0}});
    player.Tap("fight player");
    Until([] { return IsOpen(UIId::MatchingPvpWindow); }, 5, "the search");
    player.Photograph("MatchingPvpWindow-found", 0.2);
    const QString bobs = box.Player("bob").address;
    // The rival's address is shown shortened, with its first six and last four characters around
    // three dots.
    player.WaitFor(bobs.left(6) + "..." + bobs.right(4), 5);
    EXPECT_TRUE(IsOpen(UIId::MatchingPvpWindow));
    EXPECT_FALSE(player.CanTap("cancel search")) << "the battle is found";
    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the first hand against bob");
    EXPECT_EQ(StartGameServerService::BattleClientData().opponentData.id, box.Player("bob").address);
    EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow));

    player.Tap("chat");
    player.Photograph("PvpBattleWindow-emotions");
    player.Tap("emotion", 1);
    bob.Send("CHAT_IN_GAME", {{"text", "good-game"}, {"player", box.Player("bob").address}});
    player.Wait(0.4);
    player.Photograph("PvpBattleWindow-chat", 0.1);
    // The second choice in the panel reaches bob as the word `laugh`.
    EXPECT_EQ(bob.Take("CHAT_IN_GAME").value("data")["text"], "laugh");
    // While the player's own emotion is on show the chat button takes no taps; two seconds later
    // it does again.
    EXPECT_FALSE(player.CanTap("chat"));
    EXPECT_FALSE(player.CanTap("emotion")) << "the panel closes once the emotion is sent";
    EXPECT_EQ(EmotionSides(), QList<bool>({true, false})) << "each beside its sender, the player on the left";
    player.Wait(2);
    EXPECT_TRUE(EmotionSides().isEmpty());
    EXPECT_TRUE(player.CanTap("chat"));

    player.Tap("card 5");
    player.Tap("play card");
    // Bob leaves after one full round, so the battle has begun but is far from played out.
    player.WaitFor("Win Card", 10);
    bob.Leave();
    player.WaitFor("Your opponent has left the battle.");
    Until([] { return IsOpen(UIId::PvPOpinionDisconnect); }, 10, "the notice that bob left");
    player.Photograph("PvPOpinionDisconnect");
    player.Tap("see result");
    player.Photograph("PvPResultStatus-left");
    player.Tap("continue");
    Until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5, "the reward");
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Photograph("PvpBattleRewardPopup-pvp");
        EXPECT_TRUE(player.Reads("reward").contains("For the last hit"));
        EXPECT_EQ(player.Reads("fragment"), "x1");
        player.Tap("scores");
    }
    player.Photograph("PvpBattleResultPopup-pvp");
    EXPECT_GT(Find<Picture>("flag").y(), 0) << "under the PvP title the flag hangs lower";
    EXPECT_EQ(EndGameServerService::GetClientData().GetResultBattle(), ResultBattle::Victory);
    // The win is added to the number read at login, and just once, however many screens go on to
    // show it.
    EXPECT_EQ(LoginServerService::LoginResponse()->numberPVPContestWinGame, wins + 1)
        << "one victory, although both season screens were made";
    EXPECT_EQ(Balance(MoneyType::PvpTicket), box.Player("alice").tickets);
    // The room cost no tickets, so the only change is the reward named in the end data.
    EXPECT_EQ(Balance(MoneyType::PvpTicket),
              tickets + EndGameServerService::Data().GetSelfInfo().rewardNumberPVPTicket);

    player.Tap("pvp scores");
    player.WaitFor("PvP Scores");
    player.Photograph("PvpBattleDetailPopup-left");
    EXPECT_TRUE(player.Reads("rival summary").contains("Left the battle."))
        << qPrintable(player.Reads("rival summary"));
    EXPECT_FALSE(player.Sees("Your cards")) << "a battle left half way shows no cards";
    // There is a summary for each side, and just the player's own is checked for the gold chest.
    for (const PvPPlayerReward* summary : FindComponentsBelow<PvPPlayerReward>(Scene::Root())) {
        if (summary->owner == Owner::Self) {
            EXPECT_EQ(summary->chestImage->SpriteName(), "chest/gold") << "the one who stayed takes the gold";
        }
    }
    player.Tap("Back");
    player.Tap("to hall");
    Until([] { return IsOpen(UIId::MainHallWindow); }, 5, "the hall");
}

// Checks that the countdown belongs to the hand in view, even when the server deals while the
// meeting of the two players is still on screen.
TEST_F(BattleTour, EveryHandOfAPvpBattleShowsTheWholeRoundToPick) {
    // A server that deals the first hand while the opponent is still being shown.
    box.State().arena.pacing.entrance = std::chrono::milliseconds(500);
    box.State().arena.pacing.phase = std::chrono::milliseconds(500);
    SignIn();
    // The pacing is counted in milliseconds and the countdown shows seconds.
    const int round = static_cast<int>(box.State().arena.pacing.round.count() / 1000);
    // Pads to two digits, so 9 seconds read `00 : 09`. This form fits rounds shorter than a
    // minute.
    const QString whole = QString("00 : %1").arg(round, 2, 10, QChar('0'));
    OpenArena();
    player.Tap("fight player");
    player.WaitFor("Opponent found!", 10);
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE(hand);
        // Returns as soon as the hand can be played, so the countdown read next should still show
        // the full time.
        Until([this] { return IsOpen(UIId::SelectCardPanel) && player.CanTap("card 1"); }, 40, "a hand");
        EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow));
        EXPECT_FALSE(player.Sees("Opponent found!")) << "nothing of the search lies over the hand";
        EXPECT_EQ(player.Reads("countdown"), whole) << "the round's time counts from the hand in view";
        if (hand == 1) {
            player.Photograph("SelectCardPanel-first-pvp-hand", 0);
        }
        // The countdown must run in step with the clock: a round of 15 seconds would now show 10.
        // The round has to be longer than these five seconds.
        player.Wait(5);
        EXPECT_EQ(player.Reads("countdown"), QString("00 : %1").arg(round - 5, 2, 10, QChar('0')));
        player.Tap("card 5");
        player.Tap("play card");
        Until([] { return !IsOpen(UIId::SelectCardPanel); }, 10, "the card played");
    }
}

TEST_F(BattleTour, ASearchIsCalledOffAndAnotherFindsNobody) {
    SignIn();
    Command("stand-in off");
    OpenArena();
    const Holdings before = Holds();
    player.Tap("fight player");
    Until([] { return IsOpen(UIId::MatchingPvpWindow); }, 5, "the search");
    player.Wait(3);
    player.Photograph("MatchingPvpWindow");
    EXPECT_EQ(player.Reads("waited"), "00:04");
    player.Tap("cancel search");
    player.WaitFor("Boss battle");
    EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow));

    player.Tap("fight player");
    Until([] { return IsOpen(UIId::MatchingPvpWindow); }, 5, "the second search");
    // The server's usual search time applies here, hence the long limit.
    player.WaitFor("No opponent was found", 40);
    player.WaitFor("Boss battle");
    EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow));
    EXPECT_EQ(Balance(MoneyType::PvpTicket), box.Player("alice").tickets);
    EXPECT_EQ(Holds(), before) << "a search that finds no one costs nothing";
}

// Keeps the player away from the hall until its window is destroyed, then returns and watches
// whether the new window repeats the camera's zoom.
TEST_F(BattleTour, TheHallZoomsOncePerLoginThoughEnoughWindowsLetItGo) {
    sandbox::Account& alice = box.Player("alice");
    SignIn();
    player.Wait(2);
    ASSERT_LT(Camera::Main()->OrthographicSize(), 5.1) << "the first hall of a login has zoomed in";
    // A `QPointer` turns null when its object is deleted, which later proves that the hall is
    // really gone and not merely hidden.
    QPointer<UIObject> hall;
    for (UIObject* screen : Scene::Root()->findChildren<UIObject*>()) {
        if (screen->Id() == UIId::MainHallWindow) {
            hall = screen;
        }
    }
    // Without this check a hall that was not found would look the same as one that was destroyed.
    ASSERT_TRUE(hall);

    // A battle, then the team screens that a battle without a team leads to, all without passing the hall.
    OpenArena();
    Command("battle win 1");
    player.Tap("fight boss");
    player.WaitFor("Phase 1", 10);
    PlayEveryRound();
    AwaitResult();
    player.Tap("continue");
    Until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5, "the scores");
    if (IsOpen(UIId::PvpBattleRewardPopup)) {
        player.Tap("scores");
    }
    // The team is sold from under the player, hero by hero.
    for (const qint64 id : QList(alice.pveTeam)) {
        // The loop walks a copy of the list, because each sale takes its hero out of `pveTeam`
        // itself.
        Command(QString("sell %1").arg(id));
    }
    ASSERT_TRUE(alice.pveTeam.isEmpty());
    // With the team sold there is nobody to fight with, so the tap leads to the team screen.
    player.Tap("next battle");
    Until([] { return IsOpen(UIId::SelectTeamWindow); }, 5, "the team screen");
    player.Wait(0.5);
    EXPECT_FALSE(IsOpen(UIId::PvpBattleResultPopup)) << "the battle's scores do not stay over the team screen";
    EXPECT_FALSE(IsOpen(UIId::PvpBattleRewardPopup));
    // Each of these screens is one more on top of the closed hall, until it is no longer kept.
    player.Tap("Heroes");
    player.Wait(0.5);
    player.Tap("Restore");
    player.Wait(0.5);
    player.Tap("Team");
    player.Wait(0.5);
    ASSERT_TRUE(hall.isNull()) << "the hall has stayed closed behind more screens than a frame keeps";

    player.PressBack();
    Until([] { return IsOpen(UIId::MainHallWindow); }, 5, "the hall");
    // Watches for the whole two seconds: a second zoom would have to start from a size above 5.1,
    // the value that the first one had already passed below.
    EXPECT_FALSE(RunUntil([] { return Camera::Main()->OrthographicSize() > 5.1; }, 2))
        << "a hall made afresh within the login does not zoom again";
}

TEST_F(BattleTour, NoEnergyAndNoTeamFightNoBattle) {
    // The two lacks are kept apart. The PvE team stays, so the boss is refused for want of energy
    // alone, while the emptied PvP team sends the other fight to the team screen.
    sandbox::Account& alice = box.Player("alice");
    alice.energy = 0;
    alice.pvpTeam.clear();
    SignIn();
    OpenArena();
    const Holdings before = Holds();
    player.Tap("fight boss");
    player.WaitFor("Not enough energy");
    player.Photograph("MyTeamPopup-no-energy");
    EXPECT_FALSE(IsOpen(UIId::PvpBattleWindow));
    EXPECT_FALSE(IsWaitPanelUp());

    player.Tap("fight player");
    Until([] { return IsOpen(UIId::SelectTeamWindow); }, 5, "the team screen");
    player.Photograph("SelectTeamWindow-no-team");
    EXPECT_FALSE(IsOpen(UIId::ArenaNavigator));
    EXPECT_FALSE(IsOpen(UIId::MatchingPvpWindow));
    EXPECT_FALSE(IsWaitPanelUp());
    // Neither attempt may cost anything, and neither may leave the wait panel up.
    EXPECT_EQ(Holds(), before);
}

TEST_F(BattleTour, ARoomThePlayerCannotPayForStillsTheFightButton) {
    // The first room costs nothing and can still be entered with no tickets; the next one asks for
    // a ticket the player does not have.
    box.Player("alice").tickets = 0;
    SignIn();
    OpenArena();
    const auto& sword = Find<Picture>("fight sword");
    EXPECT_EQ(sword.Color(), QColor(Qt::white));
    // A popup takes taps once its opening has played.
    player.Wait(0.25);
    EXPECT_TRUE(player.CanTap("fight player"));
    EXPECT_NE(sword.rotation(), 0) << "the sword swings";

    player.Tap("next room");
    player.WaitFor("1 ticket");
    EXPECT_FALSE(player.CanTap("fight player"));
    EXPECT_NE(sword.Color(), QColor(Qt::white));
    // Two readings 0.3 seconds apart must be equal, which shows that the swing has stopped and not
    // just that the colour has changed.
    const qreal frozen = sword.rotation();
    player.Wait(0.3);
    EXPECT_EQ(sword.rotation(), frozen);
    player.Photograph("MyTeamPopup-room-too-dear");
}

// Takes one battle through a draw, a round without a card and a cut connection, in that order.
TEST_F(BattleTour, ADrawnRoundAMissedRoundAndALostLink) {
    SignIn();
    // Has the rival answer the first hand with the same card, which makes the round a draw. It is
    // set before the fight is asked for.
    box.State().arena.next.rivalCards = {sandbox::BattlePlan::SameCard};
    OpenArena();
    player.Tap("fight boss");
    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the first hand");
    player.Tap("card 2");
    player.Tap("play card");
    player.WaitFor("Draw Card", 10);
    player.Photograph("PvpBattleWindow-draw", CardTurned);

    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the second hand");
    // No card is tapped here; the panel closes when the round's time runs out.
    Until([] { return !IsOpen(UIId::SelectCardPanel); }, 30, "the round's end without a card");
    player.WaitFor("Win Card", 10);
    player.Photograph("PvpBattleWindow-missed", CardTurned);
    // The missed round counts as lost, while the draw before it does not add to the streak.
    EXPECT_TRUE(player.Reads("losing streak").contains("Lost 1 in a row"));

    Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the third hand");
    // Cuts the link while a hand is open, so the notice has to come up over the battle.
    Command("drop");
    Until([] { return IsOpen(UIId::DisconnectPopup); }, 10, "the notice of the lost link");
    player.Photograph("DisconnectPopup-battle");
    EXPECT_FALSE(IsWaitPanelUp());

    // Reconnecting leads back through the login, so the player signs in anew, and nothing of the
    // broken battle may stand in the hall.
    player.Tap("Reconnect");
    player.Tap("Play");
    Until([] { return IsOpen(UIId::LoginWindow); }, 5, "the login after the lost link");
    SignIn();
    player.Photograph("MainHallWindow-after-lost-link");
    EXPECT_EQ(ModelsOnView(), 0);
}

TEST_F(BattleTour, EveryBossTakesTheStageAndAShotFliesAtIt) {
    // Five battles are fought in one login, so the account is given the energy for them.
    box.Player("alice").energy = 100;
    SignIn();
    const QStringList bosses{"Ember", "Smoke", "Tornado", "Trash", "Virus"};
    for (int boss = 1; boss <= 5; ++boss) {
        // Comes before the tap for the next battle, while the last result is still on view, and
        // picks the boss that battle will have.
        Command(QString("battle win %1").arg(boss));
        // The first battle starts from the hall. Every later one starts from the result screen on
        // which the turn before it ended.
        if (boss == 1) {
            OpenArena();
            player.Tap("fight boss");
        } else {
            player.Tap("continue");
            Until([] { return IsOpen(UIId::PvpBattleRewardPopup) || IsOpen(UIId::PvpBattleResultPopup); }, 5,
                  "the reward or the scores");
            player.Tap("next battle");
        }
        Until([] { return IsOpen(UIId::SelectCardPanel); }, 30, "the first hand");
        // Bosses are numbered from 1 and the names from 0, so boss 1 is `Ember`.
        player.Photograph("Boss-" + bosses[boss - 1]);
        player.Tap("card 5");
        player.Tap("play card");
        if (boss == 1) {
            player.WaitFor("Win Card", 10);
            // Lets the revealed round play on until the shot is in the air; the photograph is then
            // taken with no further delay.
            player.Wait(0.95);
            player.Photograph("PvpBattleWindow-hit", 0);
        }
        PlayEveryRound();
        AwaitResult();
    }
}

} // namespace
} // namespace kavo
