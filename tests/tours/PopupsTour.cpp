#include "support/TourTest.h"
#include "ui/flow/UIObject.h"

#include <QRegularExpression>
#include <QSet>

namespace kavo {

namespace {

/// The steps that lead to a place: a tap ("NAME@N" for the Nth of that name), or "until TEXT" (on screen), "await
/// CONTROL" (which may take a battle), "type FIELD TEXT" (an underscore for a space in the field's name), "slide NAME
/// SHARE", "scroll LIST CONTROL", "wait SECONDS", "sandbox LINE" or "refuse ID TEXT" (an underscore for a space in the
/// text).
using Way = QStringList;

/// How the phone's back key treats a popup.
enum class Back {
    Closes,
    /// A popup without a cross keeps the player until one of its own buttons is tapped.
    Holds,
};

/// A popup and one place that opens it.
struct PopupPlace {
    const char* name;
    UIId popup;
    /// From the hall, or from the title when `atTitle`.
    Way way;
    /// The steps that open the popup, joined by '|': the last is a tap, or a step of the sandbox that pushes what
    /// opens it; one before it may set the state that the popup opens in, such as a refusal of what it asks for.
    const char* open;
    /// The steps that leave the popup without doing anything else, joined by '|': the first a control of it.
    const char* leave;
    /// A control of the place beneath: shut while the popup is open, and answering again once it is left. Where
    /// leaving leads elsewhere, "BEFORE>AFTER" names the control of each place; a tab's page leaves BEFORE empty.
    const char* page;
    Back back = Back::Closes;
    /// A screen whose controls go on answering beside the popup, such as the navigator of a tab's page.
    UIId beside = UIId::All;
    void (*prepare)(sandbox::Sandbox&) = nullptr;
    bool atTitle = false;
    /// Whether the place opens it once only, so that it is reached again from a new login.
    bool once = false;
};

void MayChangeNation(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.nationChanged = {};
}

void NotWhitelisted(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.isWhitelisted = false;
}

void NothingApproved(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.wallet.allowance = 0;
    account.wallet.busd = 1500;
}

void Rich(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.pebran = 1'000'000;
    account.veko = 1'000'000;
}

/// The first tree can be watered again.
void ThirstyTree(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.trees[0].health = 3;
}

void HasKeys(sandbox::Sandbox& box) {
    sandbox::Account& account = box.Player("alice");
    account.keys = 100;
}

void FullEnergy(sandbox::Sandbox& box) {
    box.Player("alice").energy = 100;
}

/// Battles that are over within a few seconds, so that their results come soon.
void QuickBattles(sandbox::Sandbox& box) {
    box.State().arena.pacing = {.entrance = std::chrono::seconds(1),
                                .phase = std::chrono::seconds(1),
                                .round = std::chrono::seconds(2),
                                .reveal = std::chrono::milliseconds(300),
                                .attack = std::chrono::seconds(1)};
}

class PopupsTour : public TourTest, public testing::WithParamInterface<PopupPlace> {
protected:
    void Walk(const Way& way) {
        for (const QString& step : way) {
            Take(step);
            if (!IsSandboxStep(step)) {
                player.Wait(0.4);
            }
        }
    }

    void Take(const QString& step) {
        const QStringList words = step.split(' ');
        const QString rest = words.mid(1).join(' ');
        if (words[0] == "until") {
            player.WaitFor(rest);
        } else if (words[0] == "await") {
            if (!RunUntil([&] { return player.CanTap(rest); }, 150)) {
                throw std::runtime_error("Waited in vain for " + rest.toStdString());
            }
        } else if (words[0] == "scroll") {
            player.ScrollTo(words[1], words.mid(2).join(' '));
        } else if (words[0] == "type") {
            player.Type(QString(words[1]).replace('_', ' '), words.mid(2).join(' '));
        } else if (words[0] == "slide") {
            player.Slide(words[1], words[2].toDouble());
        } else if (words[0] == "wait") {
            player.Wait(words[1].toDouble());
        } else if (words[0] == "sandbox") {
            Command(rest);
        } else if (words[0] == "refuse") {
            box.RefuseNext(words[1], words.mid(2).join(' ').replace('_', ' '));
        } else {
            player.Tap(step.section('@', 0, 0), step.section('@', 1).toInt());
        }
    }

    static bool IsSandboxStep(const QString& step) { return step.startsWith("sandbox ") || step.startsWith("refuse "); }

    static QString OpeningStep(const PopupPlace& row) { return QString(row.open).section('|', -1); }

    /// Takes the opening steps and plays on until the popup has begun to open.
    void Open(const PopupPlace& row) {
        for (const QString& step : QString(row.open).split('|')) {
            Take(step);
        }
        if (!RunUntil([&] { return IsOpen(row.popup); }, 150)) {
            throw std::runtime_error("The popup did not open. Open: " + Names(OpenScreens()) +
                                     ". On screen: " + player.Texts().join(" | ").toStdString());
        }
    }

    /// The screen that a control belongs to.
    static UIId ScreenOf(const QQuickItem* control) {
        QHash<const QQuickItem*, UIId> screens;
        for (const UIObject* ui : Scene::Root()->findChildren<UIObject*>()) {
            screens.insert(ui->Object(), ui->Id());
        }
        for (const QQuickItem* item = control; item; item = item->parentItem()) {
            if (screens.contains(item)) {
                return screens.value(item);
            }
        }
        return UIId::All;
    }

    static QString Before(const PopupPlace& row) { return QString(row.page).section('>', 0, 0); }
    static QString After(const PopupPlace& row) { return QString(row.page).section('>', -1); }

    static std::string Names(const QSet<UIId>& screens) {
        QStringList names;
        for (const UIId screen : screens) {
            names.append(EnumName(screen));
        }
        names.sort();
        return names.join(' ').toStdString();
    }

    /// What is open, but for the toasts, which come and go by themselves, and the popups that are closing.
    static QSet<UIId> OpenScreens() {
        const QList<UIId> open = ActiveUIs::UIs();
        QSet<UIId> screens(open.begin(), open.end());
        screens.remove(UIId::ToastPanel);
        for (const UIObject* ui : Scene::Root()->findChildren<UIObject*>()) {
            if (ui->Object()->property("leaving").toBool()) {
                screens.remove(ui->Id());
            }
        }
        return screens;
    }

    static QStringList Leave(const PopupPlace& row) { return QString(row.leave).split('|'); }

    /// The popup is in front: its control takes taps, and nothing of what was open before it does. Taps find the
    /// topmost control as the picture is drawn, so a popup drawn beneath its page fails here too.
    void ExpectOnTop(const PopupPlace& row, const QSet<UIId>& beneath) {
        const QStringList taps = Leave(row).filter(QRegularExpression("^(?!sandbox )"));
        EXPECT_TRUE(player.CanTap(taps.first())) << "its own control answers";
        EXPECT_TRUE(Before(row).isEmpty() || !player.CanTap(Before(row))) << "the place beneath is shut";
        for (PointerArea* control : player.Controls()) {
            const UIId screen = ScreenOf(control);
            EXPECT_TRUE(screen == row.beside || !beneath.contains(screen))
                << qPrintable(control->objectName()) << " of " << qPrintable(EnumName(screen))
                << " answers beside the popup";
        }
    }

    /// The popup is gone, and the place where it was opened answers.
    void ExpectLeft(const PopupPlace& row, const char* how) {
        SCOPED_TRACE(how);
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(row.popup); }, 1)) << "the popup is left";
        EXPECT_TRUE(RunUntil([&] { return !IsOpen(UIId::DelayResponsePanel); }, 2)) << "no wait is left behind";
        EXPECT_TRUE(RunUntil([&] { return player.CanTap(After(row)); }, 2))
            << "the place answers: " << row.page << ". On screen: " << qPrintable(player.Texts().join(" | "));
    }

    /// Presses the back key over a popup without a cross, which holds it: nothing changes, beneath the popup or above.
    void PressBackHeld(const PopupPlace& row) {
        const QSet<UIId> before = OpenScreens();
        player.PressBack();
        player.Wait(0.6);
        EXPECT_TRUE(IsOpen(row.popup)) << "a popup without a cross holds the back key";
        EXPECT_TRUE(OpenScreens() == before)
            << "the back key reached beneath the popup: " << Names(before) << " became " << Names(OpenScreens());
    }

    /// Signs in, or opens the title, and walks to the place.
    void Reach(const PopupPlace& row) {
        if (row.prepare) {
            row.prepare(box);
        }
        if (row.atTitle) {
            Launch();
            ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::LoginWindow); }, 10));
            player.Wait(1);
        } else {
            SignIn();
        }
        Walk(row.way);
    }

    /// Walks to the place again where leaving the popup led elsewhere, or left it unable to open the popup again.
    void ReachAgain(const PopupPlace& row) {
        if (Before(row) == After(row) && !IsSandboxStep(OpeningStep(row)) && player.CanTap(OpeningStep(row))) {
            return;
        }
        if (row.once) {
            Restart();
            Reach(row);
            return;
        }
        for (int press = 0; press < 6 && !row.atTitle && !player.CanTap("Arena"); ++press) {
            player.PressBack();
            player.Wait(0.6);
        }
        Walk(row.way);
    }
};

// Every popup of the game, from every place that opens it, by a tap or by what the server pushes. A new popup or a
// new way to one joins by a line.
const Way InLottery = {"Lottery", "until Last draw's winners", "close"};
const Way AtTheFair = {"Tree Farm", "Tree fair", "wait 1.5"};
const Way InTheSale = AtTheFair + Way{"Enter the sale"};
const Way CaringForATree = {"Tree Farm", "Care", "Water & fertilise", "slide Water 1"};
const Way WitheredTree = {"Tree Farm", "scroll trees tree #104", "tree #104", "Care"};
const Way OpenedChest = {"Mystery Chest", "1 chest", "open now", "chest", "await done"};
constexpr UIId None = UIId::All;
const QString RefusedListText = "This list could not be loaded.";

// clang-format off
const PopupPlace PopupPlaces[] = {
    // The hall
    {"Arena", UIId::PvpOverviewPopup, {}, "Arena", "close", "Arena"},
    {"Bank", UIId::LockRewardPopup, {}, "Bank", "close", "Bank"},
    {"Bag", UIId::FragmentInventoryPopup, {}, "bag", "close", "bag"},
    {"Settings", UIId::SoundSettingPopup, {}, "settings", "close", "settings"},
    {"Profile", UIId::AvatarAndNationSettingPopup, {}, "profile", "close", "profile"},
    {"Energy", UIId::UpgradeEnergyPopup, {}, "open energy", "close", "open energy"},
    {"MysteryChest", UIId::MysteryChestPopup, {}, "Mystery Chest", "close", "Mystery Chest"},
    {"MysteryChestRefused", UIId::MysteryChestPopup, {}, "refuse GET_MYSTERY_CHEST_INFO It_is_shut|Mystery Chest", "close",
     "Mystery Chest"},
    {"LotteryShop", UIId::LotteryShopPopup, InLottery + Way{"close"}, "Lottery", "close", "Lottery"},
    {"LotteryWin", UIId::WinLotteryPopup, {}, "sandbox win 1", "collect", "Arena"},

    // The arena and its tabs
    {"ArenaBattle", UIId::MyTeamPopup, {"Arena"}, "Battle", "close", ">Arena", Back::Closes, UIId::ArenaNavigator},
    {"ArenaPrizes", UIId::PvpSeasonPopup, {"Arena"}, "Prizes", "close", ">Arena", Back::Closes, UIId::ArenaNavigator},
    {"ArenaPrizesRefused", UIId::PvpSeasonPopup, {"Arena"}, "refuse GET_PVP_CONTEST_DETAIL It_is_shut|Prizes", "close",
     ">Arena", Back::Closes, UIId::ArenaNavigator},
    {"ArenaChests", UIId::ConvertPvpKeyPopup, {"Arena"}, "Chests", "close", ">Arena", Back::Closes,
     UIId::ArenaNavigator},
    {"TeamAfterASearch", UIId::MyTeamPopup, {"Arena", "Battle", "fight player"}, "cancel search", "close",
     "cancel search>Arena", Back::Closes, UIId::ArenaNavigator},
    {"SkipAllOverPvp", UIId::ConfirmSkipAllPvePopup, {"Arena"}, "skip all battles", "Cancel", "skip all battles"},
    {"SkipAllOverBattle", UIId::ConfirmSkipAllPvePopup, {"Arena", "Battle"}, "skip all battles", "Cancel",
     "skip all battles"},
    {"SkipAllOverPrizes", UIId::ConfirmSkipAllPvePopup, {"Arena", "Prizes"}, "skip all battles", "Cancel",
     "skip all battles"},
    {"SkipAllOverChests", UIId::ConfirmSkipAllPvePopup, {"Arena", "Chests"}, "skip all battles", "Cancel",
     "skip all battles"},
    {"SkipAllReport", UIId::SkipAllPveResultPopup, {"Arena", "skip all battles"}, "Skip all", "OK", "Skip all>Battle",
     Back::Closes, None, FullEnergy, false, true},
    {"BossRewards", UIId::PveRewardInfoPopup, {"Arena", "Battle"}, "pve rewards", "close", "pve rewards"},
    {"TicketShop", UIId::BuyPvpTicketPopup, {"Arena"}, "tickets", "Cancel", "tickets"},
    {"TicketConfirmation", UIId::ConfirmPopup, {"Arena", "tickets", "type ticket_quantity 3"}, "buy tickets", "Cancel",
     "buy tickets"},
    {"SeasonPrize", UIId::PvpRewardSeasonPopup, {"sandbox prize 3", "Arena"}, "claim prize", "Collect", "Battle"},
    {"KeysConfirmation", UIId::ConvertPvpKeyConfirmPopup, {"Arena", "Chests"}, "convert keys", "Cancel",
     "convert keys"},
    {"KeysOpened", UIId::ConvertPvpKeyRewardPopup, {"Arena", "Chests", "convert keys"}, "Open all", "Collect",
     ">Chests",
     Back::Closes, None, HasKeys, false, true},
    {"OneChest", UIId::PvpOpenSimpleKeyRewardPopup, {"Arena", "Chests"}, "open 1", "close", "open 1", Back::Closes,
     None, HasKeys},
    {"TenChests", UIId::PvpOpenMultiKeyRewardPopup, {"Arena", "Chests"}, "open 10", "close", "open 10", Back::Closes,
     None, HasKeys},

    // Energy
    {"EnergyDetails", UIId::EnergyInfoPopup, {"open energy"}, "Details", "close", ">open energy", Back::Closes,
     UIId::EnergyNavigator},
    {"EnergyConfirmation", UIId::ConfirmUpgradeEnergyPopup, {"open energy"}, "pay in VeKo", "Cancel", "pay in VeKo"},

    // Settings and profile
    {"Account", UIId::AccountSettingPopup, {"settings"}, "Account", "close", ">settings", Back::Closes,
     UIId::SettingNavigator},
    {"AboutPasswords", UIId::InfoPopup, {"settings", "Account"}, "about passwords", "OK", "about passwords"},
    {"SlavePassword", UIId::CreateAccountPopup, {"settings", "Account"}, "Set", "close", "Set"},
    {"MasterPassword", UIId::ChangePasswordPopup, {"settings", "Account"}, "Master password", "close",
     "Master password"},
    {"Avatar", UIId::AvatarSettingPopup, {"profile"}, "Change avatar", "close", "Change avatar"},
    {"Nation", UIId::NationSettingPopup, {"profile"}, "Change nation", "close", "Change nation", Back::Closes, None,
     MayChangeNation},
    {"NationConfirmation", UIId::ConfirmNationPopup, {"profile", "Change nation", "Japan"}, "Choose", "Cancel",
     "Choose",
     Back::Closes, None, MayChangeNation},

    // Heroes
    {"LevelsConfirmation", UIId::ConfirmRestoreHeroLevelPopup, {"Heroes", "Restore", "Cell 0"}, "restore levels",
     "Cancel",
     "restore levels"},
    {"BreedingRules", UIId::BreedingInfoPopup, {"Breeding"}, "breeding rules", "close", "breeding rules"},
    {"BreedingConfirmation", UIId::ConfirmBreedingPopup, {"Breeding", "Cell 0", "Cell 0"}, "breed", "Cancel", "breed"},
    {"BredHero", UIId::ReceiveHeroPopup, {"Breeding"}, "sandbox breed", "welcome", "breeding rules"},
    {"SeeTheNewHero", UIId::ReceiveHeroPopup, {"Breeding", "sandbox breed", "welcome"}, "see the new hero", "welcome",
     "see the new hero"},
    {"BreedingInWallet", UIId::InfoPopup, {"Breeding", "Cell 0", "Cell 0", "breed"}, "confirm breeding", "OK",
     "confirm breeding>breed"},
    {"FusionConfirmation", UIId::ConfirmFusionPopup, {"Fusion", "Cell 0", "Cell 0"}, "fuse", "Cancel", "fuse"},
    {"FusionInWallet", UIId::InfoPopup, {"Fusion", "Cell 0", "Cell 0", "fuse"}, "confirm fusion", "OK",
     "confirm fusion>fuse"},
    {"FusionRules", UIId::FusionInfoPopup, {"Fusion"}, "fusion rules", "close", "fusion rules"},

    // Bag and chests
    {"Boxes", UIId::BoxInventoryPopup, {"bag"}, "Boxes", "close", ">bag", Back::Closes, UIId::InventoryNavigator},
    {"Items", UIId::ItemInventoryPopup, {"bag"}, "Items", "close", ">bag", Back::Closes, UIId::InventoryNavigator},
    {"Leaves", UIId::MaterialInventoryPopup, {"bag"}, "Leaves", "close", ">bag", Back::Closes,
     UIId::InventoryNavigator},
    {"ChestConfirmation", UIId::ConfirmOpenMysteryChestPopup, {"Mystery Chest"}, "1 chest", "Cancel", "1 chest"},
    {"ChestOpening", UIId::OpenMysteryChestPopup, {"Mystery Chest", "1 chest"}, "open now", "chest|done",
     "open now>1 chest",
     Back::Holds, None, Rich},

    {"OpenMore", UIId::ConfirmOpenMysteryChestPopup, OpenedChest, "open more", "Cancel", "open more>1 chest",
     Back::Closes, None, Rich},
    {"ChestHistory", UIId::HistoryLogPopup, OpenedChest, "history", "close", "history>1 chest", Back::Closes, None, Rich},

    // Battles
    {"BattleOver", UIId::PvPResultStatus, {"Arena", "Battle"}, "fight boss", "continue|to hall", "fight boss>Arena",
     Back::Holds, None, QuickBattles},
    {"BattleResult", UIId::PvpBattleResultPopup, {"Arena", "Battle", "fight boss", "await continue"}, "continue",
     "to hall", "continue>Arena", Back::Holds, None, QuickBattles},

    // Bank
    {"Bridge", UIId::BridgePopup, {"Bank"}, "Bridge", "close", ">Bank", Back::Closes, UIId::BankNavigator},
    {"BridgeRefused", UIId::BridgePopup, {"Bank"}, "refuse GET_TRANSACTION_HISTORY It_is_shut|Bridge", "close", ">Bank",
     Back::Closes, UIId::BankNavigator},
    {"History", UIId::HistoryLogPopup, {"Bank"}, "History", "close", ">Bank", Back::Closes, UIId::BankNavigator},
    {"HistoryRefused", UIId::HistoryLogPopup, {"Bank"}, "refuse GET_LOG_PVP It_is_shut|History", "close", ">Bank",
     Back::Closes,
     UIId::BankNavigator},
    {"Deposit", UIId::DepositPopup, {"Bank", "Bridge"}, "Deposit", "close", "Withdraw"},
    {"Withdraw", UIId::WithdrawPopup, {"Bank", "Bridge"}, "Withdraw", "close", "Withdraw"},
    {"DepositNotice", UIId::InfoPopup, {"Bank", "Bridge", "Deposit", "key 5", "key 000"}, "Deposit", "OK",
     "Deposit>Withdraw"},

    // Trees
    {"TreeFair", UIId::TreeFunFair, {"Tree Farm"}, "Tree fair", "close", "Tree fair"},
    {"TreeFairRefused", UIId::TreeFunFair, {"Tree Farm"}, "refuse /data/open-tree-info It_is_shut|Tree fair", "close",
     "Tree fair"},
    {"TreeDetails", UIId::TreeNftInfoPopup, {"Tree Farm", "Care", "More"}, "Tree details", "Got it", "Care"},
    {"TreeSale", UIId::BuyNftTreePopup, Way{"sandbox sale public"} + AtTheFair, "Enter the sale", "close",
     "Enter the sale"},
    {"NotWhitelisted", UIId::WhitelistedPopup, Way{"sandbox sale whitelist"} + AtTheFair, "Enter the sale", "OK",
     "Enter the sale", Back::Closes, None, NotWhitelisted},
    {"SaleOver", UIId::TimeOutPopup, Way{"sandbox sale over"} + AtTheFair, "Enter the sale", "OK", "Enter the sale"},
    {"SoldOut", UIId::SoldOutPopup, Way{"sandbox sale public 0"} + InTheSale, "Buy", "OK", "Buy"},
    {"TooFewTrees", UIId::InsufficientTreePopup,
     Way{"sandbox sale public 2"} + InTheSale + Way{"slide quantity 0.23"}, "Buy",
     "Choose again", "Buy"},
    {"ApproveSolix", UIId::ApproveSolixPopup, Way{"sandbox sale whitelist"} + InTheSale, "Approve", "close", "quantity",
     Back::Closes, None, NothingApproved},
    {"ApproveBusd", UIId::ApproveBUsdPopup, Way{"sandbox sale whitelist"} + InTheSale + Way{"Approve", "Approve"},
     "Approve", "close", "quantity", Back::Closes, None, NothingApproved},
    {"BuyConfirmation", UIId::BuyNftTreesConfirmPopup, Way{"sandbox sale public"} + InTheSale, "Buy", "Cancel",
     "quantity"},
    {"TreesInWallet", UIId::InfoPopup, Way{"sandbox sale public"} + InTheSale + Way{"Buy"}, "Buy", "OK", ">Enter the sale"},
    {"Restoring", UIId::TreeRestorePopup, WitheredTree, "Restore", "Later", "Stats"},
    {"TreeRestoreConfirmation", UIId::TreeRestoreConfirmPopup, WitheredTree + Way{"Restore"}, "Restore", "Cancel", "Later"},
    {"PlantConfirmation", UIId::TreeActiveConfirmPopup, {"Tree Farm", "tree #103", "Care", "Plant a hero",
     "plantable hero@1"}, "Plant", "Cancel", ">Plant"},
    {"NewTrees", UIId::BuyNftTreeResultPopup, {"Tree Farm"}, "sandbox trees 2", "close", "Tree fair"},
    {"TreeCare", UIId::TreeCarePopup, {"Tree Farm", "Care"}, "Water & fertilise", "close", "Water & fertilise"},
    {"CareConfirmation", UIId::TreeCareConfirmPopup, CaringForATree, "pay in VeKo", "Cancel", "pay in VeKo"},
    {"CareResult", UIId::TreeCareResultPopup, CaringForATree + Way{"pay in VeKo"}, "Pay", "Great", "Pay>Stats",
     Back::Closes,
     None, ThirstyTree, false, true},
    {"Planting", UIId::TreeActivePopup, {"Tree Farm", "tree #103", "Care"}, "Plant a hero", "Cancel", "Plant a hero"},
    {"Deactivation", UIId::TreeDeactivatePopup, {"Tree Farm", "Care"}, "Deactivate", "Cancel", "Stats"},

    // Lottery
    {"LotteryRules", UIId::WhatIsLuckyMenPopup, InLottery, "How it works", "close", "How it works"},
    {"LotteryWinners", UIId::LotteryWinnersPopup, InLottery, "Winners", "close", "Winners"},
    // The shop asks for the winners as it opens; the popup shows what it heard.
    {"LotteryWinnersRefused", UIId::LotteryWinnersPopup, {"refuse GET_LOTTERY_RESULT Invalid_time", "Lottery"},
     "Winners", "close", "Winners"},
    {"DailyDraws", UIId::LotteryDailyLogPopup, InLottery, "Daily draw", "close", "Daily draw"},
    {"Jackpots", UIId::LotteryLogPopup, InLottery, "Jackpots", "close", "Jackpots"},
    {"JackpotsRefused", UIId::LotteryLogPopup, InLottery, "refuse GET_LOG_LOTTERY It_is_shut|Jackpots", "close", "Jackpots"},
    {"TicketsConfirmation", UIId::ConfirmBuyLotteryTicketPopup, InLottery + Way{"quick pick"}, "buy", "Cancel", "buy"},

    // The title, and the link
    {"SignInRefused", UIId::InfoPopup, {"Play", "Master", "type user_name alice", "type password secret"},
     "refuse LOGIN_BY_PASSWORD Server_busy|Sign in", "OK", "Sign in", Back::Closes, None, nullptr, true},
    {"Maintenance", UIId::MaintainPopup, {}, "sandbox maintenance", "sandbox maintenance off|Check again", "Arena>Play",
     Back::Holds},
    {"SignIn", UIId::LoginFormPopup, {}, "Play", "close", "Play", Back::Closes, None, nullptr, true},
    {"Terms", UIId::TermsOfUsePopup, {}, "Terms of Use", "close", "Play", Back::Closes, None, nullptr, true},
    {"LinkLost", UIId::DisconnectPopup, {}, "sandbox drop", "Reconnect", "Arena>Play", Back::Holds},
};
// clang-format on

// On top of its place, with its own controls answering and nothing beneath, and left by its own button and by the
// back key, also when the key is pressed while it still opens; one without a cross holds the key.
TEST_P(PopupsTour, IsOnTopOfItsPlaceAndIsLeft) {
    const PopupPlace& row = GetParam();
    Reach(row);
    QSet<UIId> beneath;
    const auto atPlace = [&] {
        ASSERT_TRUE(RunUntil([&] { return Before(row).isEmpty() || player.CanTap(Before(row)); }, 5))
            << "the place answers: " << row.page;
        beneath = OpenScreens();
    };
    atPlace();

    Open(row);
    player.Wait(0.05);
    if (row.back == Back::Closes) {
        player.PressBack();
        player.Wait(0.6);
        ExpectLeft(row, "by the back key during its opening");
        ReachAgain(row);
        atPlace();
        Open(row);
        player.Wait(0.4);
    } else {
        PressBackHeld(row);
    }
    player.Photograph("popup-" + QString(row.name));
    ExpectOnTop(row, beneath);
    if (row.back == Back::Holds) {
        PressBackHeld(row);
    }
    for (const QString& step : Leave(row)) {
        Take(step);
        player.Wait(0.4);
    }
    ExpectLeft(row, "by its own control");

    if (row.back == Back::Closes) {
        ReachAgain(row);
        atPlace();
        Open(row);
        player.Wait(0.4);
        player.PressBack();
        ExpectLeft(row, "by the back key");
    }
}

INSTANTIATE_TEST_SUITE_P(Every, PopupsTour, testing::ValuesIn(PopupPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kavo

namespace kavo {
namespace {

class UnaskedPopupsTour : public TourTest {
protected:
    static QSet<UIId> OpenScreens() {
        const QList<UIId> open = ActiveUIs::UIs();
        QSet<UIId> screens(open.begin(), open.end());
        screens.remove(UIId::ToastPanel);
        return screens;
    }
};

// What the server sends of its own accord and may open a popup, in shapes that name nothing: no hero, no ticket, no
// tree, no amount. A new notice joins by a line.
const char* const Notices[] = {
    "BREEDING_SUCCESS",
    "BREEDING_HERO",
    "BREEDING_CANCEL",
    "FUSION_SUCCESS",
    "FUSION_HERO",
    "FUSION_CANCEL",
    "WIN_LOTTERY",
    "TREE_HAS_CHANGED",
    "BUY_TREE_CANCEL",
    "DEPOSIT_TOKEN",
    "WITH_DRAW_TOKEN",
    "WITH_DRAW_TOKEN_SUCCESS",
    "WITH_DRAW_TOKEN_CANCEL",
    "HERO_HAS_CHANGED",
    "TOKEN_HAS_CHANGED",
    "UPDATE_ENERGY",
};

const char* const Nothing[] = {
    R"({"id":"%1"})",           R"({"id":"%1","data":null})",
    R"({"id":"%1","data":{}})", R"({"id":"%1","data":"ok"})",
    R"({"id":"%1","data":[]})", R"({"id":"%1","data":{"id":0,"heroId":0,"treeId":0,"luckyNumber":0,"amount":0}})",
};

/// A list that the server refused, and the place that shows it.
struct RefusedList {
    const char* name;
    Way way;
    /// The command refused, which the list sends when it is shown.
    const char* command;
    /// The taps that show the list, joined by '|'.
    const char* open;
    /// What the list says when the server has nothing in it.
    const char* empty;
};

// Every list of the game that the server fills. A new list joins by a line.
const RefusedList RefusedLists[] = {
    {"PvpLog", {"Bank"}, "GET_LOG_PVP", "History", "No PvP battle yet."},
    {"ChestLog", {"Bank", "History", "log"}, "GET_LOG_MYSTERY_CHEST", "Mystery chests", "No chest opened yet."},
    {"LotteryLog", {"Bank", "History", "log"}, "GET_LOG_LOTTERY", "Lottery prizes", "No lottery prize yet."},
    {"Jackpots", InLottery, "GET_LOG_LOTTERY", "Jackpots", "No jackpot has been won yet."},
    {"DailyDraws", InLottery, "GET_LOTTERY_RESULT", "Daily draw", "Nobody won the last daily draw."},
    {"Winners", {}, "GET_LOTTERY_RESULT", "Lottery|Winners", "Nobody won the last draw."},
    {"Transactions", {"Bank"}, "GET_TRANSACTION_HISTORY", "Bridge", "Nothing has crossed the bridge yet."},
};

void PrintTo(const RefusedList& row, std::ostream* out) {
    *out << row.name;
}

class RefusedListsTour : public TourTest, public testing::WithParamInterface<RefusedList> {};

// A list that the server refuses says so, rather than that there is nothing in it, and offers to ask again; asked
// again, it shows what the server now holds.
TEST_P(RefusedListsTour, TellsThatItCouldNotBeHadAndTriesAgain) {
    const RefusedList& row = GetParam();
    SignIn();
    for (const QString& step : row.way) {
        if (step.startsWith("until ")) {
            player.WaitFor(step.mid(6));
        } else {
            player.Tap(step);
        }
        player.Wait(0.4);
    }
    const qsizetype asked = box.Received(row.command).size();
    box.RefuseNext(row.command, "It is shut");
    for (const QString& tap : QString(row.open).split('|')) {
        player.Tap(tap);
        player.Wait(0.75);
    }
    EXPECT_GT(box.Received(row.command).size(), asked) << "the list was asked for";
    EXPECT_FALSE(player.Sees(row.empty)) << "a refusal is told as an empty list";
    EXPECT_TRUE(player.Sees(RefusedListText)) << qPrintable(player.Texts().join(" | "));
    ASSERT_TRUE(player.CanTap("Try again"));
    player.Photograph("refused-" + QString(row.name));

    const qsizetype refused = box.Received(row.command).size();
    player.Tap("Try again");
    player.Wait(1.5);
    EXPECT_GT(box.Received(row.command).size(), refused) << "the list is asked for again";
    EXPECT_FALSE(player.Sees(RefusedListText));
    EXPECT_FALSE(player.CanTap("Try again"));
}

INSTANTIATE_TEST_SUITE_P(Every, RefusedListsTour, testing::ValuesIn(RefusedLists),
                         [](const auto& info) { return std::string(info.param.name); });

using ChestOpeningTour = TourTest;

// The opening of a chest has no cross: the back key waits until the chest has shown what it held, and then leaves it
// for the shop, as its OK does.
TEST_F(ChestOpeningTour, TheBackKeyLeavesAChestOnlyOnceItIsOpen) {
    box.Player("alice").pebran = 1'000'000;
    SignIn();
    player.Tap("Mystery Chest");
    player.Tap("1 chest");
    player.Tap("open now");
    player.WaitFor("Tap the chest to open it!");
    player.PressBack();
    player.Wait(0.6);
    EXPECT_TRUE(IsOpen(UIId::OpenMysteryChestPopup));
    EXPECT_TRUE(IsOpen(UIId::MysteryChestPopup));
    player.Tap("chest");
    player.Wait(1);
    player.PressBack();
    player.Wait(0.6);
    EXPECT_TRUE(IsOpen(UIId::OpenMysteryChestPopup)) << "the rewards are still to be shown";
    ASSERT_TRUE(RunUntil([this] { return player.CanTap("done"); }, 10));
    player.PressBack();
    player.Wait(0.6);
    EXPECT_FALSE(IsOpen(UIId::OpenMysteryChestPopup));
    EXPECT_TRUE(player.CanTap("1 chest")) << "the shop answers";
}

using BridgeHelpTour = TourTest;

// The bridge's help is a dialog of the bridge's own: it covers the whole bank, tabs included, and is left by its
// cross and by the back key, which then leaves the bridge open.
TEST_F(BridgeHelpTour, CoversTheBankAndIsLeft) {
    SignIn();
    player.Tap("Bank");
    player.Tap("Bridge");
    player.Wait(0.4);
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the cross");
        player.Tap("what is the bridge");
        player.Wait(0.4);
        ASSERT_TRUE(player.Sees("What is the bridge?"));
        EXPECT_FALSE(player.CanTap("Deposit")) << "the bridge beneath answers";
        EXPECT_FALSE(player.CanTap("History")) << "the bank's tabs answer";
        EXPECT_TRUE(player.CanTap("close"));
        if (byBackKey) {
            player.PressBack();
        } else {
            player.Tap("close");
        }
        player.Wait(0.6);
        EXPECT_FALSE(player.Sees("What is the bridge?"));
        EXPECT_TRUE(IsOpen(UIId::BridgePopup)) << "the back key reached beneath the help";
        EXPECT_TRUE(player.CanTap("Deposit"));
    }
}

TEST_F(UnaskedPopupsTour, ANoticeThatNamesNothingOpensNothing) {
    SignIn();
    const QSet<UIId> hall = OpenScreens();
    for (const char* notice : Notices) {
        for (const char* shape : Nothing) {
            const QString frame = QString(shape).arg(notice);
            box.Push("alice", frame.toUtf8());
            Settle();
            player.Wait(1);
            EXPECT_TRUE(OpenScreens() == hall) << qPrintable(frame) << " opened something";
            EXPECT_FALSE(player.Sees("names no")) << qPrintable(frame) << " was told as a refusal";
            for (int press = 0; press < 4 && !player.CanTap("Arena"); ++press) {
                player.PressBack();
                player.Wait(0.6);
            }
            ASSERT_TRUE(player.CanTap("Arena")) << qPrintable(frame) << " left the player away from the hall";
        }
    }
}

} // namespace
} // namespace kavo

namespace kavo {
namespace {

/// What the server pushes of its own accord that opens a popup, and the popup's own way out.
struct PushedPopup {
    const char* name;
    const char* push;
    UIId popup;
    const char* leave;
};

void PrintTo(const PushedPopup& row, std::ostream* out) {
    *out << row.name;
}

// A new popup that the server may open at any moment joins by a line.
const PushedPopup PushedPopups[] = {
    {"LotteryWin", "win 1", UIId::WinLotteryPopup, "collect"},
    {"BredHero", "breed", UIId::ReceiveHeroPopup, "welcome"},
    {"NewTrees", "trees 2", UIId::BuyNftTreeResultPopup, "close"},
};

class PushedPopupsTour : public TourTest, public testing::WithParamInterface<PushedPopup> {
protected:
    /// Opens the confirmation of a purchase of tickets, the last popup that the game stacks.
    void ConfirmTickets() {
        player.Tap("Arena");
        player.Tap("tickets");
        player.Type("ticket quantity", "3");
        player.Tap("buy tickets");
        ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::ConfirmPopup); }, 5));
        player.Wait(0.5);
    }
};

// Pushed over a confirmation that is still open, the newer popup is on top; each is left in turn, and leaving one
// leaves the other open.
TEST_P(PushedPopupsTour, OpensOverAConfirmationAndBothAreLeft) {
    const PushedPopup& row = GetParam();
    SignIn();
    ConfirmTickets();
    Command(row.push);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(row.popup); }, 5));
    player.Wait(0.6);
    player.Photograph("pushed-over-confirmation-" + QString(row.name));
    EXPECT_TRUE(player.CanTap(row.leave)) << "its own control answers";
    EXPECT_FALSE(player.CanTap("Cancel")) << "the confirmation beneath answers";
    EXPECT_FALSE(player.CanTap("Confirm")) << "the confirmation beneath answers";

    player.Tap(row.leave);
    player.Wait(0.6);
    EXPECT_FALSE(IsOpen(row.popup));
    EXPECT_TRUE(IsOpen(UIId::ConfirmPopup)) << "leaving one left the other";
    EXPECT_TRUE(player.CanTap("Cancel"));
    player.PressBack();
    player.Wait(0.6);
    EXPECT_FALSE(IsOpen(UIId::ConfirmPopup));
    EXPECT_TRUE(player.CanTap("buy tickets")) << "the shop beneath answers";
}

// The link cut with the two open leads to the title, with nothing of the game left over it.
TEST_P(PushedPopupsTour, ALostLinkLeavesNeitherBehind) {
    const PushedPopup& row = GetParam();
    SignIn();
    ConfirmTickets();
    Command(row.push);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(row.popup); }, 5));
    Command("drop");
    ASSERT_TRUE(RunUntil([] { return IsOpen(UIId::DisconnectPopup); }, 10));
    player.Wait(0.6);
    EXPECT_TRUE(player.CanTap("Reconnect"));
    EXPECT_FALSE(player.CanTap(row.leave));
    EXPECT_FALSE(player.CanTap("Cancel"));
    player.Tap("Reconnect");
    ASSERT_TRUE(RunUntil([this] { return player.CanTap("Play"); }, 20)) << qPrintable(player.Texts().join(" | "));
    QList<UIId> open = ActiveUIs::UIs();
    open.removeAll(UIId::ToastPanel);
    EXPECT_EQ(open, QList<UIId>{UIId::LoginWindow}) << qPrintable(player.Texts().join(" | "));
}

INSTANTIATE_TEST_SUITE_P(Every, PushedPopupsTour, testing::ValuesIn(PushedPopups),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kavo
