#include "core/player/EnergyInfo.h"
#include "heroes/restore/RestoreLevels.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "inventory/chest/MysteryChestWidgets.h"
#include "inventory/items/ItemEnums.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "trees/record/CarePrices.h"

namespace kavo {

namespace {

/// A screen that lets the player do something only while a balance covers its price.
struct Gate {
    const char* name;
    /// Taps from the hall to the gate, with what it needs chosen.
    std::function<void(Player&)> open;
    /// The control that the balance allows.
    QString control;
    /// The Pebran price that the gate judges, as the client reckons it once the screen is open.
    std::function<qint64()> price;
    /// The note that shows while the balance falls short, if the screen has one.
    QString note;
};

void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.name;
}

qint64 FusionPrice() {
    const HeroIds pair = Bus::DataOr<HeroIds>("FusionHeroes");
    return GameConfig().fusion.GetCostNextStar(Roster().GetHeroInfo(pair.value(0)).star).pebran;
}

qint64 BreedingPrice() {
    qint64 total = 0;
    for (const qint64 id : Bus::DataOr<HeroIds>("BreedingHeroes")) {
        total +=
            GameConfig().breeding.GetBreedingCost(HeroResponseUtils::GetBreedingTime(Roster().GetHeroInfo(id))).pebran;
    }
    return total;
}

const int TicketsWanted = 3;

// A screen that gates on a balance joins by a line.
const std::vector<Gate> Gates = {
    {"Fusion",
     [](Player& player) {
         player.Tap("Fusion");
         player.Wait(0.5);
         player.Tap("Cell 0");
         player.Wait(0.3);
         player.Tap("Cell 0");
     },
     "fuse", FusionPrice, "Not enough tokens"},
    {"Breeding",
     [](Player& player) {
         player.Tap("Breeding");
         player.Wait(0.5);
         player.Tap("Cell 0");
         player.Wait(0.3);
         player.Tap("Cell 0");
     },
     "breed", BreedingPrice, "Not enough tokens"},
    {"MysteryChest",
     [](Player& player) {
         player.Tap("Mystery Chest");
         player.WaitFor("Rewards and odds");
     },
     "1 chest", [] { return qint64{MysteryChestRequireToken::GetPrice(TokenType::Pebran)}; }, ""},
    {"MysteryChestConfirmation",
     [](Player& player) {
         player.Tap("Mystery Chest");
         player.WaitFor("Rewards and odds");
         player.Tap("1 chest");
         player.WaitFor("Open chests?");
     },
     "open now", [] { return qint64{MysteryChestRequireToken::GetPrice(TokenType::Pebran)}; }, ""},
    {"MysteryChestAgain",
     [](Player& player) {
         player.Tap("Mystery Chest");
         player.WaitFor("Rewards and odds");
         player.Tap("1 chest");
         player.Tap("open now");
         player.WaitFor("Tap the chest to open it!");
         player.Tap("chest");
         player.WaitFor("You found");
         player.Wait(1);
     },
     "open more", [] { return qint64{MysteryChestRequireToken::GetPrice(TokenType::Pebran)}; }, ""},
    {"PvpTickets",
     [](Player& player) {
         player.Tap("Arena");
         player.Tap("tickets");
         player.Type("ticket quantity", QString::number(TicketsWanted));
     },
     "buy tickets", [] { return qint64{TicketsWanted} * GameConfig().pvp.ticket_price; },
     "You do not have enough Pebran."},
    {"FragmentAssembly",
     [](Player& player) {
         player.Tap("bag");
         player.Wait(0.5);
     },
     "assemble", [] { return GameConfig().inventory.GetPriceToAssemble(int(FragmentType::ExpCard)).pebran; }, ""},
    {"FragmentPacking",
     [](Player& player) {
         player.Tap("bag");
         player.Wait(0.5);
         player.Tap("Land Fragment");
         player.Tap("pack");
         player.WaitFor("Packs of 10 land fragments: 1");
     },
     "Pack", [] { return GameConfig().inventory.GetPriceToPack(int(FragmentType::Land)).pebran; },
     "Not enough for that many packs."},
    {"BoxUnboxing",
     [](Player& player) {
         player.Tap("bag");
         player.Wait(0.5);
         player.Tap("Boxes");
         player.Tap("Exp Card Fragment Box");
     },
     "open box", [] { return GameConfig().inventory.GetPriceToUnbox(int(FragmentType::ExpCard)).pebran; }, ""},
    {"PackUnpacking",
     [](Player& player) {
         player.Tap("bag");
         player.Wait(0.5);
         player.Tap("Boxes");
         player.Tap("Land Fragment Pack");
     },
     "unpack", [] { return GameConfig().inventory.GetPriceToUnpack(int(FragmentType::Land)).pebran; }, ""},
    {"LotteryConfirmation",
     [](Player& player) {
         player.Tap("Lottery");
         player.WaitFor("Last draw's winners");
         player.Tap("close");
         player.WaitFor("Your heroes");
         for (const qint64 id : Roster().Ids().mid(0, 2)) {
             player.Tap("hero #" + QString::number(id));
         }
         player.Tap("buy");
     },
     "Buy", [] { return GameConfig().lottery.GetTotalPriceTickets(2); }, ""},
    {"LevelRestore",
     [](Player& player) {
         player.Tap("Heroes");
         player.Wait(0.5);
         player.Tap("Restore");
         player.Wait(0.5);
         player.Tap("Cell 0");
         player.Wait(0.3);
         player.Tap("fewer levels");
     },
     "restore levels", [] { return Scene::Root()->findChild<RestoreLevelsPrice*>()->RestorePrice(); }, ""},
    {"TreeCare",
     [](Player& player) {
         player.Tap("Tree Farm");
         player.WaitFor("Tree #101");
         player.Tap("Care");
         player.Tap("Water & fertilise");
         player.WaitFor("Care for the tree");
         player.Slide("Water", 1);
         player.Slide("Fertiliser", 1);
     },
     "pay in Pebran", [] { return qint64{Bus::DataOr<int>("CareTreePebranPrice")}; },
     "Your balance does not cover this care in both currencies."},
    {"TreeRestore",
     [](Player& player) {
         player.Tap("Tree Farm");
         player.ScrollTo("trees", "tree #104");
         player.Tap("tree #104");
         player.Tap("Care");
         player.Tap("Restore");
         player.WaitFor("A withered tree");
         player.Tap("Restore");
         player.WaitFor("Pay 5,000 Pebran to restore this tree?");
     },
     "Restore", [] { return qint64{FindTreeConfig()->general.pebranCostToRestoreDyingTree}; },
     "You do not have enough Pebran."},
    {"Withdraw",
     [](Player& player) {
         player.Tap("Bank");
         player.Tap("Bridge");
         player.WaitFor("Pebran in the game");
         player.Tap("Withdraw");
         player.WaitFor("Fee");
         player.Type("amount", "200000");
     },
     "Withdraw", [] { return qint64{200000}; }, "Insufficient balance"},
    {"EnergyUpgrade", [](Player& player) { player.Tap("open energy"); }, "pay in Pebran",
     [] { return GameConfig().energy.capacity.value(NetworkService::PlayerInfo().energyInfo->Level()).upgrade_cost; },
     ""},
};

class BalancesTour : public TourTest, public testing::WithParamInterface<Gate> {};

TEST_P(BalancesTour, EveryGateAndNoteFollowsTheBalanceAcrossThePrice) {
    const Gate& gate = GetParam();
    SignIn();
    gate.open(player);
    player.Wait(0.5);
    const qint64 price = gate.price();
    ASSERT_GT(price, 0) << gate.name;

    // Down, up and down again across the price, each by the server's own notice while the screen stays open.
    for (const qint64 balance : {price, price - 1, price, qint64{0}, price + 1}) {
        Command(QString("pebran %1").arg(balance));
        ASSERT_EQ(NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran), balance);
        const bool covered = balance >= price;
        EXPECT_EQ(player.CanTap(gate.control), covered) << gate.name << " with " << balance << " against " << price;
        if (!gate.note.isEmpty()) {
            EXPECT_EQ(player.Sees(gate.note), !covered) << gate.name << " with " << balance << " against " << price;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gates, BalancesTour, testing::ValuesIn(Gates),
                         [](const testing::TestParamInfo<Gate>& info) { return info.param.name; });

} // namespace

} // namespace kavo
