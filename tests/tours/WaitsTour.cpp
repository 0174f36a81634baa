#include "core/settings/Settings.h"
#include "engine/core/Enums.h"
#include "engine/time/Clock.h"
#include "net/link/ReplyWaits.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"

namespace kavo {
namespace {

/// The taps that lead from the hall to a control, the last of them sending a command. "type NAME TEXT" types instead,
/// "slide NAME SHARE" drags a slider, "sandbox LINE" runs a line of the sandbox's console, and "sign in" fills the
/// login form from the title and sends it.
using Way = QStringList;

/// A slow, silent or chattering server against a player who only taps.
class WaitsTour : public TourTest {
protected:
    WaitsTour() { ShortenBounds(); }

    void Restart() override {
        TourTest::Restart();
        ShortenBounds();
    }

    /// Bounds short enough for a quick test, and long enough for the sandbox's own pauses: a battle enters 4 s after it
    /// is granted.
    static void ShortenBounds() {
        Settings settings = Settings::Current();
        settings.waits = {.reply = 3, .battleStart = 8, .battleSilence = 75, .load = 8};
        Settings::Apply(settings);
    }

    static const WaitBounds& Bounds() { return Settings::Current().waits; }

    /// The hall is in front and its buttons answer.
    bool AtHall() { return IsOpen(UIId::MainHallWindow) && player.CanTap("Arena"); }
    /// The title is in front, and its way into the game answers.
    bool AtTitle() {
        return IsOpen(UIId::LoginWindow) && !IsOpen(UIId::LoginFormPopup) && !IsOpen(UIId::LoadingPanel) &&
               player.CanTap("Play");
    }

    /// Taps as a lost player does, a few times at most, until the hall is in front, or the title when the player has
    /// not signed in: what the screen offers to leave, or else the back key.
    bool TapBack(bool toTitle = false) {
        const auto isThere = [&] { return toTitle ? AtTitle() : AtHall(); };
        for (int press = 0; press < 6 && !isThere(); ++press) {
            if (player.CanTap("Sign in again")) {
                player.Tap("Sign in again");
            } else {
                player.PressBack();
            }
            player.Wait(0.6);
        }
        return isThere();
    }
    bool BackToHall() { return TapBack(); }

    void Walk(const Way& way) {
        for (const QString& step : way) {
            if (step == "sign in") {
                SendLoginForm("alice");
            } else {
                TakeStep(step);
            }
        }
    }

public:
    // What a player taps to send the commands below.
    void FightBoss() {
        player.Tap("Arena");
        player.Tap("Battle");
        player.WaitFor("Boss battle");
        player.Tap("fight boss");
    }

    void UpgradeEnergy() {
        player.Tap("open energy");
        player.Tap("pay in VeKo");
        player.Tap("Confirm");
    }

protected:
    /// Plays rounds until a hand is dealt.
    void AwaitHand(double seconds = 40) {
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::SelectCardPanel); }, seconds)) << "a hand of cards";
        player.Wait(0.6);
    }

    int Balance(MoneyType type) { return NetworkService::PlayerInfo().inventory.GetMoney(type); }

    /// Every balance that a late answer could change.
    QList<int> Balances() {
        QList<int> balances;
        for (const MoneyType type : {MoneyType::Pebran, MoneyType::Kavo, MoneyType::PvpTicket, MoneyType::VeKo,
                                     MoneyType::Solix, MoneyType::BUsd}) {
            balances.append(Balance(type));
        }
        balances.append(NetworkService::PlayerInfo().energyInfo->Current());
        balances.append(NetworkService::PlayerInfo().energyInfo->Level());
        return balances;
    }

    /// What the client has sent since a count of the sandbox's frames, but for what it sends by the clock: the
    /// keep-alive, and the mystery chest's info while its shop is open.
    QStringList SentSince(qsizetype count) {
        static const QStringList byTheClock{"P", "GET_MYSTERY_CHEST_INFO"};
        QStringList ids;
        for (qsizetype frame = count; frame < box.Received().size(); ++frame) {
            if (!byTheClock.contains(box.Received()[frame].id)) {
                ids.append(box.Received()[frame].id);
            }
        }
        return ids;
    }
};

/// A command that the player waits on, held at a screen that sends it.
struct HeldCommand {
    const char* name;
    const char* command;
    Way way;
    double WaitBounds::*bound = &WaitBounds::reply;
    /// The command is sent before the player has signed in, or while the loads after it run.
    bool atTitle = false;
};

void PrintTo(const HeldCommand& held, std::ostream* out) {
    *out << held.name;
}

class EveryHeldCommand : public WaitsTour, public testing::WithParamInterface<HeldCommand> {};

// Every command that the client waits on, at each screen that sends it: behind the wait panel, before a control that
// waits, or on the loading screen. A new one joins by a line.
const HeldCommand HeldCommands[] = {
    // On a real link what follows a held reply waits behind it: the start of the battle that it granted too.
    {"FightBoss", "PLAY_PVE", {"sandbox hold START_GAME", "Arena", "Battle", "fight boss"}},
    {"BossBattleStart", "START_GAME", {"Arena", "Battle", "fight boss"}, &WaitBounds::battleStart},
    {"FightPlayer", "PLAY_PVP", {"sandbox hold START_GAME", "Arena", "Battle", "fight player"}},
    // A rival stands in after the bound: the battle that the server starts then is not the player's any more.
    {"FightPlayerRivalAfterTheBound", "PLAY_PVP", {"Arena", "Battle", "fight player"}},
    {"SeasonAtThePvpPage", "GET_PVP_CONTEST_DETAIL", {"Arena"}},
    {"SeasonAtTheTeam", "GET_PVP_CONTEST_DETAIL", {"Arena", "Battle"}},
    {"SkipAllBattles", "SKIP_ALL_GAME", {"Arena", "skip all battles", "Skip all"}},
    {"SkipAllFromChests", "SKIP_ALL_GAME", {"Arena", "Chests", "skip all battles", "Skip all"}},
    {"BuyPvpTickets", "BUY_PVP_TICKET", {"Arena", "tickets", "type ticket_quantity 3", "buy tickets", "Confirm"}},
    {"ClaimSeasonPrize", "OPEN_PVP_BOX_REWARD_LEADERBOARD", {"sandbox prize 3", "Arena", "claim prize"}},
    {"OpenPvpChest", "OPEN_PVP_BOX_REWARD_EARNKEY", {"Arena", "Chests", "open 1"}},
    {"ConvertPvpKeys", "CONVERT_PVP_KEY_TO_REWARD", {"Arena", "Chests", "convert keys", "Open all"}},
    {"TeamSupport", "SELECT_TEAM_HERO", {"Heroes", "Team", "empty Support 2"}},
    {"TeamMode", "GET_LIST_HERO", {"Heroes", "Team", "PvE"}},
    {"RestoreLevels", "RESTORE_HERO_LEVEL", {"Heroes", "Restore", "Cell 0", "restore levels", "confirm restore"}},
    {"UpgradeEnergy", "UPGRADE_ENERGY_CAPACITY", {"open energy", "pay in VeKo", "Confirm"}},
    {"ChangeNation", "SET_NATION", {"profile", "Change nation", "Japan", "Choose", "Confirm"}},
    {"SetPassword",
     "SET_PASSWORD",
     {"settings", "Account", "Set", "type new_password Secret", "type repeat_password Secret", "Save"}},
    {"AssembleFragments", "LOAD_INVENTORY", {"bag", "assemble", "Assemble"}},
    {"OpenTheBag", "LOAD_INVENTORY", {"bag"}},
    {"ClaimPiggyBank", "CLAIM_REWARD_BY_DATE", {"Bank", "claim"}},
    {"PiggyBankDay", "GET_REWARD_HISTORY_BY_DATE", {"Bank", "sources"}},
    {"OpenMysteryChest", "OPEN_MYSTERY_CHEST", {"Mystery Chest", "1 chest", "open now"}},
    {"ClaimLuckyPoints", "CLAIM_MYSTERY_CHEST_LUCKY_POINT", {"sandbox lucky 104", "Mystery Chest", "claim"}},
    {"LotteryPools", "GET_LOTTERY_DETAIL", {"Lottery"}},
    {"BuyLotteryTickets", "BUY_LOTTERY_TICKET", {"Lottery", "close", "quick pick", "buy", "Buy"}},
    {"WaterTree", "WATERING_TREE", {"Tree Farm", "Care", "Water & fertilise", "slide Water 1", "pay in VeKo", "Pay"}},
    {"FertiliseTree",
     "FERTILIZING_TREE",
     {"Tree Farm", "Care", "Water & fertilise", "slide Fertiliser 1", "pay in VeKo", "Pay"}},
    {"DeactivateTree", "INACTIVE_TREE", {"Tree Farm", "Care", "Deactivate", "Deactivate"}},
    {"RestoreTree", "RESTORE_DYING_TREE", {"Tree Farm", "tree #104", "Care", "Restore", "Restore", "Restore"}},
    {"PlantHero",
     "ACTIVE_TREE",
     {"Tree Farm", "tree #103", "Care", "Plant a hero", "plantable hero", "Plant", "Plant"}},
    {"SignIn", "LOGIN_BY_PASSWORD", {"sign in"}, &WaitBounds::reply, true},
    {"LoadConfig", "LOAD_GAME_CONFIG", {"sign in"}, &WaitBounds::load, true},
    {"LoadHeroes", "GET_LIST_HERO", {"sign in"}, &WaitBounds::load, true},
    {"LoadPiggyBank", "GET_REWARD_HISTORY_ALL", {"sign in"}, &WaitBounds::load, true},
    {"LoadTrees", "GET_LIST_TREE", {"sign in"}, &WaitBounds::load, true},
};

TEST_P(EveryHeldCommand, EndsItsWaitWithAWordAndTheLateAnswerChangesNothing) {
    const HeldCommand& held = GetParam();
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 1'000'000;
    alice.veko = 1'000'000;
    alice.nationChanged = {};
    if (!held.atTitle) {
        SignIn();
    }
    // Held at the last tap, so that what the screens on the way ask for themselves is answered.
    Walk(held.way.first(held.way.size() - 1));
    Command(QString("hold ") + held.command);
    Walk({held.way.last()});
    const double sent = Clock::Time();
    player.Wait(1);
    EXPECT_TRUE(IsWaitPanelUp() || IsOpen(UIId::LoadingPanel)) << "the player waits while the server is quiet";
    EXPECT_FALSE(player.Sees("The server is taking too long to answer.")) << "within the bound";

    ASSERT_TRUE(RunUntil([this] { return player.Sees("The server is taking too long to answer."); },
                         Bounds().*held.bound + 1.5))
        << "the player is told at the bound";
    EXPECT_GE(Clock::Time() - sent, Bounds().*held.bound - 0.5);
    EXPECT_FALSE(IsWaitPanelUp());
    player.Wait(0.5);

    // The server's answer comes after all: it opens, sends and changes nothing. The sandbox holds it, so the way did
    // send what it was to send.
    const QList<int> balances = Balances();
    const QList<UIId> open = ActiveUIs::UIs();
    const qsizetype frames = box.Received().size();
    Command(QString("late ") + held.command);
    player.Wait(1.5);
    EXPECT_EQ(Balances(), balances);
    for (const UIId screen : ActiveUIs::UIs()) {
        EXPECT_TRUE(open.contains(screen) || screen == UIId::ToastPanel) << "opened " << EnumName(screen).toStdString();
    }
    EXPECT_EQ(SentSince(frames), QStringList());
    EXPECT_TRUE(TapBack(held.atTitle)) << "within a few taps of the bound: "
                                       << player.Texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryHeldCommand, testing::ValuesIn(HeldCommands),
                         [](const auto& info) { return std::string(info.param.name); });

/// Tries on a bound itself: the answer when it comes, measured from the tap that sends the command, or none.
struct BoundTry {
    const char* name;
    const char* command;
    Way way;
    /// Seconds from the tap to the answer, as a share of the bound; none for an answer that never comes.
    std::optional<double> answeredAt;
    /// The bound itself, in seconds.
    double bound;
    /// What the answer opens when it is heard, and the taps that leave it.
    std::optional<UIId> opens = std::nullopt;
    Way leave = {};
};

void PrintTo(const BoundTry& bound, std::ostream* out) {
    *out << bound.name;
}

class EveryBoundTry : public WaitsTour, public testing::WithParamInterface<BoundTry> {};

const Way Claim{"Bank", "claim"};
const Way OpenChest{"Mystery Chest", "1 chest", "open now"};

const BoundTry BoundTries[] = {
    {"ClaimJustBefore", "CLAIM_REWARD_BY_DATE", Claim, 0.85, 3},
    {"ClaimJustAfter", "CLAIM_REWARD_BY_DATE", Claim, 1.15, 3},
    // Before the wait panel has even shown itself.
    {"ClaimPassingBeforeThePanelShows", "CLAIM_REWARD_BY_DATE", Claim, std::nullopt, 0.05},
    // The chest's opening plays on past the bound.
    {"ChestJustBeforeItsOpening",
     "OPEN_MYSTERY_CHEST",
     OpenChest,
     0.9,
     1,
     UIId::OpenMysteryChestPopup,
     {"chest", "done"}},
    {"ChestJustAfter", "OPEN_MYSTERY_CHEST", OpenChest, 1.1, 1, UIId::OpenMysteryChestPopup},
};

TEST_P(EveryBoundTry, AnAnswerWithinItsBoundCountsAndOneAfterItChangesNothing) {
    const BoundTry& bound = GetParam();
    Settings settings = Settings::Current();
    settings.waits.reply = bound.bound;
    Settings::Apply(settings);
    SignIn();
    Walk(bound.way.first(bound.way.size() - 1));
    player.Wait(0.5);
    // The tokens alone: the energy that the server spends is told by a notice of its own.
    const QList<int> balances = Balances().first(6);
    Command(QString("hold ") + bound.command);
    player.Tap(bound.way.last());
    const double tapped = Clock::Time();
    if (bound.answeredAt) {
        player.Wait(tapped + *bound.answeredAt * bound.bound - Clock::Time());
        Command(QString("late ") + bound.command);
    }
    player.Wait(tapped + bound.bound + 1 - Clock::Time());
    const bool inTime = bound.answeredAt && *bound.answeredAt < 1;
    EXPECT_EQ(player.Sees(ReplyWaits::TooLong), !inTime);
    EXPECT_EQ(Balances().first(6) != balances, inTime) << "an answer in time is counted, a late one is not";
    if (bound.opens) {
        EXPECT_EQ(IsOpen(*bound.opens), inTime);
    }
    EXPECT_FALSE(IsWaitPanelUp());
    player.Wait(3);
    if (inTime) {
        Walk(bound.leave);
    }
    EXPECT_TRUE(BackToHall());
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryBoundTry, testing::ValuesIn(BoundTries),
                         [](const auto& info) { return std::string(info.param.name); });

// The next try after a late answer is answered as itself: the late answer took its own request with it.
TEST_F(WaitsTour, AfterALateAnswerTheNextTryIsChargedAsItAsked) {
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 1'000'000;
    alice.veko = 1'000'000;
    SignIn();
    const int veko = Balance(MoneyType::VeKo);
    const int pebran = Balance(MoneyType::Pebran);
    Command("hold UPGRADE_ENERGY_CAPACITY");
    player.Tap("open energy");
    player.Tap("pay in Pebran");
    player.Tap("Confirm");
    player.WaitFor(ReplyWaits::TooLong, Bounds().reply + 1.5);
    ASSERT_TRUE(BackToHall());
    player.Tap("open energy");
    player.Tap("pay in VeKo");
    player.Tap("Confirm");
    player.Wait(0.5);
    Command("late UPGRADE_ENERGY_CAPACITY");
    player.Wait(2);
    EXPECT_EQ(Balance(MoneyType::Pebran), pebran) << "the late answer to the Pebran upgrade charges nothing";
    EXPECT_LT(Balance(MoneyType::VeKo), veko) << "the VeKo upgrade is charged in VeKo";
    EXPECT_TRUE(BackToHall());
}

// A refusal is an answer too: one that comes after the bound is not shown over wherever the player has gone, and the
// back key during the wait leaves the player as free as the bound does.
TEST_F(WaitsTour, ARefusalAfterTheBoundIsNotShownAndTheBackKeyDuringTheWaitStrandsNoOne) {
    SignIn();
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    const int pebran = Balance(MoneyType::Pebran);
    Command("hold CLAIM_REWARD_BY_DATE");
    box.RefuseNext("CLAIM_REWARD_BY_DATE", "The bank is shut for the night");
    player.Tap("claim");
    player.Wait(0.8);
    ASSERT_TRUE(IsWaitPanelUp());
    player.PressBack();
    player.Wait(0.5);
    EXPECT_TRUE(RunUntil([this] { return player.Sees(ReplyWaits::TooLong); }, Bounds().reply + 1.5));
    EXPECT_FALSE(IsWaitPanelUp());
    ASSERT_TRUE(BackToHall());
    const qsizetype frames = box.Received().size();
    Command("late CLAIM_REWARD_BY_DATE");
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("The bank is shut for the night")) << "a late refusal is let fall with its answer";
    EXPECT_EQ(Balance(MoneyType::Pebran), pebran);
    EXPECT_EQ(SentSince(frames), QStringList());
    EXPECT_TRUE(AtHall());
}

// A bag whose contents never came is asked for again when it is opened again, and then shows them.
TEST_F(WaitsTour, ABagThatCouldNotBeLoadedLoadsWhenOpenedAgain) {
    SignIn();
    Command("hold LOAD_INVENTORY");
    player.Tap("bag");
    player.WaitFor(ReplyWaits::TooLong, Bounds().reply + 1.5);
    EXPECT_FALSE(player.Sees("Exp Card Fragment"));
    ASSERT_TRUE(BackToHall());
    Command("late LOAD_INVENTORY");
    player.Wait(1);
    const qsizetype loads = box.Received("LOAD_INVENTORY").size();
    player.Tap("bag");
    player.Wait(1);
    EXPECT_EQ(box.Received("LOAD_INVENTORY").size(), loads + 1) << "the bag asks again";
    EXPECT_EQ(player.Reads("picked name"), "Exp Card Fragment");
    EXPECT_TRUE(BackToHall());
}

// The link ends while the player waits: the wait ends with it, with no word about a slow server, and the title is a
// tap away. The next player to sign in hears nothing of the first one's wait, nor of its answer.
TEST_F(WaitsTour, ALinkCutMidWaitEndsItAndTheNextPlayerHearsNothingOfIt) {
    SignIn("alice");
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    Command("hold CLAIM_REWARD_BY_DATE");
    player.Tap("claim");
    player.Wait(1);
    ASSERT_TRUE(IsWaitPanelUp());
    Command("drop");
    player.Wait(0.5);
    EXPECT_FALSE(IsWaitPanelUp()) << "the wait ends with the link";
    player.Wait(Bounds().reply + 1);
    EXPECT_FALSE(player.Sees(ReplyWaits::TooLong)) << "no word of a slow server for a link that is gone";
    player.Tap("Reconnect");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::LoginWindow); }, 10));
    Settle();

    SignIn("bob");
    player.Tap("Bank");
    player.WaitFor("Piggy bank");
    const int pebran = Balance(MoneyType::Pebran);
    const qsizetype frames = box.Received().size();
    Command("@bob late CLAIM_REWARD_BY_DATE");
    player.Wait(Bounds().reply + 1);
    EXPECT_EQ(Balance(MoneyType::Pebran), pebran) << "alice's claim pays bob nothing";
    EXPECT_FALSE(player.Sees(ReplyWaits::TooLong));
    EXPECT_FALSE(IsWaitPanelUp());
    EXPECT_EQ(SentSince(frames), QStringList());
    player.Tap("claim");
    player.Wait(1);
    EXPECT_GT(Balance(MoneyType::Pebran), pebran) << "bob's own claim is his";
    EXPECT_TRUE(BackToHall());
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
