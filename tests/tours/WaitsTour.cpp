#include "core/settings/Settings.h"
#include "net/link/ReplyWaits.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

/// A slow, silent or chattering server against a player who only taps.
class WaitsTour : public TourTest {
protected:
    static const WaitBounds& Bounds() { return Settings::Current().waits; }

    /// The hall is in front and its buttons answer.
    bool AtHall() { return IsOpen(UIId::MainHallWindow) && player.CanTap("Arena"); }

    /// Presses the back key as a lost player does, a few times at most, until the hall is in front.
    bool BackToHall() {
        for (int press = 0; press < 6 && !AtHall(); ++press) {
            player.PressBack();
            player.Wait(0.6);
        }
        return AtHall();
    }

public:
    // What a player taps to send the commands below; the table of held commands names them.
    void FightBoss() {
        player.Tap("Arena");
        player.Tap("Battle");
        player.WaitFor("Boss battle");
        player.Tap("fight boss");
    }

    void FightPlayer() {
        player.Tap("Arena");
        player.Tap("Battle");
        player.Tap("fight player");
    }

    void UpgradeEnergy() {
        player.Tap("open energy");
        player.Tap("pay in VeKo");
        player.Tap("Confirm");
    }

    void ChangeNation() {
        box.Player("alice").nationChanged = {};
        player.Tap("profile");
        player.Tap("Change nation");
        player.Tap("Japan");
        player.Tap("Choose");
        player.Tap("Confirm");
    }

protected:
    /// Plays rounds until a hand is dealt.
    void AwaitHand(double seconds = 40) {
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }, seconds)) << "a hand of cards";
        player.Wait(0.6);
    }

    int Balance(MoneyType type) { return NetworkService::PlayerInfo().inventory.GetMoney(type); }
};

/// Every command that the player waits on, held at a screen that sends it. A new one joins by a line.
struct HeldCommand {
    const char* command;
    void (WaitsTour::*send)();
    double WaitBounds::*bound;
};

const HeldCommand HeldCommands[] = {
    {"PLAY_PVE", &WaitsTour::FightBoss, &WaitBounds::reply},
    {"START_GAME", &WaitsTour::FightBoss, &WaitBounds::battleStart},
    {"PLAY_PVP", &WaitsTour::FightPlayer, &WaitBounds::reply},
    {"UPGRADE_ENERGY_CAPACITY", &WaitsTour::UpgradeEnergy, &WaitBounds::reply},
    {"SET_NATION", &WaitsTour::ChangeNation, &WaitBounds::reply},
};

TEST_F(WaitsTour, EveryHeldReplyEndsItsWaitWithAWordAndThePlayerTapsBackToTheHall) {
    SignIn();
    for (const HeldCommand& held : HeldCommands) {
        SCOPED_TRACE(held.command);
        Command(QString("hold ") + held.command);
        const int pebran = Balance(MoneyType::Pebran);
        const int veko = Balance(MoneyType::VeKo);
        (this->*held.send)();
        player.Wait(1);
        EXPECT_TRUE(IsWaitPanelUp()) << "the player waits while the server is quiet";
        player.Wait(Bounds().*held.bound + 2);
        EXPECT_FALSE(IsWaitPanelUp());
        EXPECT_TRUE(player.Sees(ReplyWaits::TooLong));

        // What the server says after the bound is let fall.
        box.Push("alice", QString(R"({"id":"%1","data":"ok"})").arg(held.command).toUtf8());
        Settle();
        player.Wait(1);
        EXPECT_EQ(Balance(MoneyType::Pebran), pebran);
        EXPECT_EQ(Balance(MoneyType::VeKo), veko);
        EXPECT_TRUE(BackToHall()) << "within a few taps of the bound";
    }
}

TEST_F(WaitsTour, AGrantedBattleThatNeverStartsLeavesNoHandOverTheArena) {
    SignIn();
    Command("hold START_GAME");
    FightBoss();
    player.Wait(Bounds().battleStart + 2);
    EXPECT_FALSE(IsWaitPanelUp());
    player.Wait(30);
    EXPECT_FALSE(IsOpen(UIId::SelectCardPanel)) << "the rounds of a battle the player never saw begin";
    EXPECT_FALSE(IsOpen(UIId::PvpBattleWindow));
    EXPECT_TRUE(BackToHall());
}

TEST_F(WaitsTour, ACardWhoseAnswerNeverComesLeavesTheNextHandFreeToPlay) {
    SignIn();
    FightBoss();
    AwaitHand();
    Command("hold SELECT_CARD");
    player.Tap("card 5");
    player.Tap("play card");
    player.Wait(1);
    EXPECT_TRUE(IsWaitPanelUp());
    ASSERT_TRUE(RunUntil([this] { return !IsWaitPanelUp(); }, Bounds().reply + 2));
    AwaitHand();
    player.Tap("card 3");
    player.Tap("play card");
    EXPECT_TRUE(RunUntil([] { return !IsOpen(UIId::SelectCardPanel); }, 10)) << "the later card was played";
}

TEST_F(WaitsTour, ABattleThatFallsSilentOffersTheWayBackToTheHall) {
    SignIn();
    FightBoss();
    AwaitHand();
    box.State().arena.battles.clear();
    player.Wait(Bounds().battleSilence - 10);
    EXPECT_FALSE(player.CanTap("back to hall")) << "a slow round keeps the player in the battle";
    player.Wait(12);
    player.Photograph("PvpBattleWindow-stalled");
    EXPECT_TRUE(player.Sees("The battle has gone quiet"));
    player.Tap("back to hall");
    player.Wait(1);
    EXPECT_TRUE(AtHall());
    EXPECT_FALSE(IsOpen(UIId::SelectCardPanel));
}

TEST_F(WaitsTour, AnswersSentTwiceAndPushesRepeatedOpenNothingTwiceAndCountNothingTwice) {
    SignIn();
    sandbox::Account& alice = box.Player("alice");
    alice.nationChanged = {};
    const int veko = Balance(MoneyType::VeKo);
    Command("repeat UPGRADE_ENERGY_CAPACITY");
    UpgradeEnergy();
    player.Wait(2);
    EXPECT_EQ(Balance(MoneyType::VeKo), alice.veko) << "one upgrade is charged once";
    EXPECT_LT(Balance(MoneyType::VeKo), veko);
    EXPECT_TRUE(BackToHall());

    // Each push of a battle twice: its end still asks once for the history that it changed.
    for (const char* push : {"START_GAME", "START_PHASE", "START_ROUND", "ATTACK_BOSS", "END_GAME"}) {
        Command(QString("repeat ") + push);
    }
    const qsizetype histories = box.Received("GET_REWARD_HISTORY_ALL").size();
    FightBoss();
    for (int round = 0; round < 10 && !IsOpen(UIId::PvPResultStatus); ++round) {
        if (!RunUntil([] { return IsOpen(UIId::SelectCardPanel) || IsOpen(UIId::PvPResultStatus); }, 40)) {
            break;
        }
        if (IsOpen(UIId::SelectCardPanel)) {
            player.Wait(0.6);
            player.Tap("card 5");
            player.Tap("play card");
            ASSERT_TRUE(RunUntil([] { return !IsOpen(UIId::SelectCardPanel); }, 10));
        }
    }
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::PvPResultStatus); }, 60)) << "the result";
    player.Wait(5);
    EXPECT_EQ(box.Received("GET_REWARD_HISTORY_ALL").size(), histories + 1);
}

/// Every popup without a cross, from every place that opens it: on top, and left again by taps.
TEST_F(WaitsTour, TheSkipAllConfirmationOpensAboveEveryPageOfTheArenaAndIsLeft) {
    SignIn();
    player.Tap("Arena");
    for (const char* tab : {"Battle", "PvP", "Prizes", "Chests"}) {
        SCOPED_TRACE(tab);
        player.Tap(tab);
        player.Wait(0.5);
        player.Tap("skip all battles");
        player.WaitFor("Skip All Battles?");
        player.Wait(0.3); // a popup takes taps once its opening has played
        EXPECT_TRUE(player.CanTap("Cancel")) << "the confirmation is on top";
        EXPECT_FALSE(player.CanTap("skip all battles")) << "the page is beneath it";
        player.Tap("Cancel");
        player.Wait(0.5);
        EXPECT_FALSE(IsOpen(UIId::ConfirmSkipAllPvePopup));
        EXPECT_TRUE(player.CanTap("skip all battles")) << "the tabs answer again";
    }
    EXPECT_TRUE(BackToHall());
}

TEST_F(WaitsTour, NewTreesOpenOnlyForTreesThatCameAndCanAlwaysBeLeft) {
    SignIn();
    box.Push("alice", R"({"id":"TREE_HAS_CHANGED","data":{"treeId":1,"info":"OPEN_TREE_SUCCESS"}})");
    Settle();
    player.Wait(2);
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreeResultPopup)) << "a notice of no new tree shows none";
    EXPECT_TRUE(BackToHall());

    box.RefuseNext("GET_LIST_TREE", "The farm is closed");
    Command("trees 2");
    player.Wait(2);
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreeResultPopup)) << "a refused list shows no trees";

    Command("trees 2");
    player.WaitFor("New trees!");
    player.Wait(0.3);
    player.PressBack();
    player.Wait(0.6);
    EXPECT_FALSE(IsOpen(UIId::BuyNftTreeResultPopup)) << "the back key leaves it at its first tree";
    EXPECT_TRUE(BackToHall());
}

/// Every reply and notice that the server can send, pushed unasked. A new command joins by a line. INFO and DISCONNECT
/// are left out: they close the game on purpose, and their own popups lead back into it.
const char* const EveryFrame[] = {
    "GET_LATEST_CLIENT_RELEASE",
    "LOGIN_BY_PASSWORD",
    "LOGIN_BY_METAMASK",
    "GEN_NONE_CODE",
    "VERIFY_SIGNATURE",
    "SET_PASSWORD",
    "SET_NATION",
    "LOAD_GAME_CONFIG",
    "UPGRADE_ENERGY_CAPACITY",
    "UPDATE_ENERGY",
    "LOAD_INVENTORY",
    "TOKEN_HAS_CHANGED",
    "GET_LIST_HERO",
    "SELECT_TEAM_HERO",
    "HERO_HAS_CHANGED",
    "CALCULATE_HERO_TEAM_POWER",
    "RESTORE_HERO_LEVEL",
    "BREEDING_HERO",
    "BREEDING_CANCEL",
    "BREEDING_SUCCESS",
    "FUSION_HERO",
    "FUSION_CANCEL",
    "FUSION_SUCCESS",
    "PLAY_PVE",
    "PLAY_PVP",
    "LEAVE_ARENA",
    "CANCEL_PLAY_PVP",
    "START_GAME",
    "CANCEL_GAME",
    "START_PHASE",
    "START_ROUND",
    "SELECT_CARD",
    "ATTACK_BOSS",
    "CHAT_IN_GAME",
    "END_GAME",
    "SKIP_ALL_GAME",
    "GET_PVP_CONTEST_DETAIL",
    "CONVERT_PVP_KEY_TO_REWARD",
    "OPEN_PVP_BOX_REWARD_EARNKEY",
    "OPEN_PVP_BOX_REWARD_LEADERBOARD",
    "BUY_PVP_TICKET",
    "GET_LOG_PVP",
    "GET_MYSTERY_CHEST_INFO",
    "CALCULATE_MYSTERY_CHEST_RATE",
    "OPEN_MYSTERY_CHEST",
    "CLAIM_MYSTERY_CHEST_LUCKY_POINT",
    "GET_LOG_MYSTERY_CHEST",
    "GET_REWARD_HISTORY_ALL",
    "GET_REWARD_HISTORY_BY_DATE",
    "CLAIM_REWARD_BY_DATE",
    "GET_TRANSACTION_HISTORY",
    "DEPOSIT_TOKEN",
    "WITH_DRAW_TOKEN",
    "WITH_DRAW_TOKEN_CANCEL",
    "WITH_DRAW_TOKEN_SUCCESS",
    "BUY_LOTTERY_TICKET",
    "WIN_LOTTERY",
    "GET_LOTTERY_RESULT",
    "GET_MY_CURRENT_LOTTERY_TICKET",
    "CHECK_EXIST_CURRENT_LOTTERY_LUCKY_NUMBER",
    "GET_LOTTERY_DETAIL",
    "GET_LOG_LOTTERY",
    "GET_LIST_TREE",
    "ACTIVE_TREE",
    "INACTIVE_TREE",
    "WATERING_TREE",
    "FERTILIZING_TREE",
    "RESTORE_DYING_TREE",
    "HARVEST_TREE_FRUIT",
    "TREE_HAS_CHANGED",
    "BUY_TREE_CANCEL",
};

/// Data of each shape that a reply may carry, so that every record reads some of it.
const char* const Shapes[] = {
    R"({"id":"%1","data":"ok"})",
    R"({"id":"%1","data":{"info":"OPEN_TREE_SUCCESS","pbrToken":5,"energy":3}})",
    R"({"id":"%1","data":[]})",
};

class UnaskedTour : public WaitsTour {
protected:
    void PushEverything() {
        for (const char* id : EveryFrame) {
            for (const char* shape : Shapes) {
                box.Push("alice", QString(shape).arg(id).toUtf8());
            }
        }
        Settle();
        player.Wait(2);
    }
};

TEST_F(UnaskedTour, NothingPushedAtTheTitleOpensAnythingOrSendsAnything) {
    SignIn();
    Command("drop");
    player.Tap("Reconnect");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::LoginWindow); }, 10));
    Settle();
    const qsizetype sent = box.Received().size();
    PushEverything();
    QStringList after;
    for (qsizetype frame = sent; frame < box.Received().size(); ++frame) {
        after.append(box.Received()[frame].id);
    }
    EXPECT_TRUE(after.isEmpty()) << qPrintable(after.join(' '));
    EXPECT_TRUE(IsOpen(UIId::LoginWindow));
    SignIn();
}

TEST_F(UnaskedTour, NothingPushedWhileLoadingOrInTheHallStrandsThePlayer) {
    SendLoginForm("alice");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::LoadingPanel); }, 10));
    // What the loads asked for is answered first: a reply is known by its id alone.
    Settle();
    ASSERT_TRUE(IsOpen(UIId::LoadingPanel));
    PushEverything();
    AwaitHall();
    PushEverything();
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_FALSE(IsOpen(UIId::PvpBattleWindow));
    EXPECT_FALSE(IsOpen(UIId::SelectCardPanel));
    EXPECT_TRUE(BackToHall());
}

TEST_F(UnaskedTour, NothingPushedIntoARunningBattleStrandsThePlayer) {
    SignIn();
    FightBoss();
    AwaitHand();
    PushEverything();
    // The player plays each hand dealt; the battle ends, or its silence is told with the way back to the hall, or a
    // refused end has taken the player there.
    const auto isOut = [this] {
        return IsOpen(UIId::PvPResultStatus) || player.CanTap("back to hall") ||
               (IsOpen(UIId::MainHallWindow) && !IsOpen(UIId::PvpBattleWindow));
    };
    for (int hand = 0; hand < 12 && !isOut(); ++hand) {
        if (!RunUntil([&] { return isOut() || player.CanTap("card 5"); }, Bounds().battleSilence + 5)) {
            break;
        }
        if (!isOut()) {
            player.Tap("card 5");
            player.Tap("play card");
            player.Wait(1);
        }
    }
    player.Photograph("PvpBattleWindow-unasked");
    ASSERT_TRUE(isOut()) << "the hand is playable, or the battle ends or offers the way out";
    if (player.CanTap("back to hall")) {
        player.Tap("back to hall");
    }
    player.Wait(Bounds().battleSilence);
    EXPECT_TRUE(BackToHall());
    EXPECT_FALSE(IsOpen(UIId::SelectCardPanel)) << "no hand of a battle left behind is dealt over the hall";
    EXPECT_FALSE(IsOpen(UIId::PvpBattleWindow));
}

} // namespace
} // namespace kavo
