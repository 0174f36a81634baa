/*
 * Checks that a screen lets the player pay exactly while a balance covers its price, and that its
 * note shows exactly while it does not. Each row of `Gates` becomes one test, which signs in,
 * opens the screen by taps, reads the price from the client's own state and then moves the balance
 * around that price. The price is read after the taps because several rows depend on what those
 * chose. `SetBalance` changes the sandbox and makes sure that the client has the new balance
 * before the screen is judged.
 */
#include "core/player/EnergyInfo.h"
#include "heroes/restore/RestoreLevels.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "inventory/chest/MysteryChestWidgets.h"
#include "inventory/items/ItemEnums.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "support/TourTest.h"
#include "support/Walks.h"
#include "trees/record/CarePrices.h"

namespace kavo {

namespace {

/// A screen that lets the player do something only while a balance covers its price.
struct Gate {
    // Also the last part of the test's name, so it holds only letters and digits and is unique
    // among the rows.
    const char* name;
    /// Taps from the hall to the gate, with what it needs chosen.
    std::function<void(Player&)> open;
    /// The control that the balance allows.
    QString control;
    /// The price that the gate judges, as the client reckons it once the screen is open.
    std::function<qint64()> price;
    /// The note that shows while the balance falls short, if the screen has one.
    QString note;
    /// The balance that pays the price.
    MoneyType currency = MoneyType::Pebran;
};

// GoogleTest finds this through the namespace of `Gate` and prints the name where it would
// otherwise dump the struct's bytes.
void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.name;
}

// The first hero's star alone sets the price, so the pair must have been picked before this is
// called.
CoinCost FusionCost() {
    const HeroIds pair = Bus::DataOr<HeroIds>("FusionHeroes");
    return GameConfig().fusion.GetCostNextStar(Roster().GetHeroInfo(pair.value(0)).star);
}

// Each hero has a cost of its own, by its breeding time, and the two currencies add up apart:
// heroes at 100 and 150 Pebran cost 250 together.
CoinCost BreedingCost() {
    CoinCost total;
    for (const qint64 id : Bus::DataOr<HeroIds>("BreedingHeroes")) {
        const CoinCost one =
            GameConfig().breeding.GetBreedingCost(HeroResponseUtils::GetBreedingTime(Roster().GetHeroInfo(id)));
        total.pebran += one.pebran;
        total.kavo += one.kavo;
    }
    return total;
}

// Opens the two assembly rows by itself. They tap no fragment but take the price for `ExpCard`, so
// they count on the bag having that one chosen when it opens.
void OpenBag(Player& player) {
    player.Tap("bag");
    player.Wait(0.5);
}

void OpenPacking(Player& player) {
    OpenBag(player);
    player.Tap("Land Fragment");
    player.Tap("pack");
    // The rows compare against the price from `GetPriceToPack` without multiplying it, so the form
    // has to stand at one pack.
    player.WaitFor("Packs of 10 land fragments: 1");
}

// Serves packs too: the unpacking rows pass a pack's name, since both kinds are reached through
// "Boxes".
void OpenBox(Player& player, const QString& box) {
    OpenBag(player);
    player.Tap("Boxes");
    player.Tap(box);
}

void OpenTreeCare(Player& player) {
    player.Tap("Tree Farm");
    player.WaitFor("Tree #101");
    player.Tap("Care");
    player.Tap("Water & fertilise");
    player.WaitFor("Care for the tree");
    // A share of 1 takes each knob to the end of its range. The rows read the two published prices
    // only after this, so that they belong to this choice.
    player.Slide("Water", 1);
    player.Slide("Fertiliser", 1);
}

// Called inside the price functions, so the configuration is read while a test runs and not when
// `Gates` is built, before any game has started.
const Config::Inventory& Bag() {
    return GameConfig().inventory;
}

// Must stand above `Gates`, which copies it during initialisation, in order of definition. The
// sale needs both currencies, while each of its two rows moves only one, so the account's starting
// balance of the other has to cover its part.
const QString TreeSaleNote = "You need more Solix or BUSD for this many trees.";

// Both typed into the form and multiplied into the price, which keeps the two in step: at 50
// Pebran a ticket the gate would stand at 150.
const int TicketsWanted = 3;

// A screen that gates on a balance joins by a line.
const std::vector<Gate> Gates = {
    {"Fusion", [](Player& player) { Walks::PickFirstPair(player, "Fusion"); }, "fuse",
     [] { return FusionCost().pebran; }, "Not enough tokens"},
    {"FusionKavo", [](Player& player) { Walks::PickFirstPair(player, "Fusion"); }, "fuse",
     [] { return FusionCost().kavo; }, "Not enough tokens", MoneyType::Kavo},
    {"Breeding", [](Player& player) { Walks::PickFirstPair(player, "Breeding"); }, "breed",
     [] { return BreedingCost().pebran; }, "Not enough tokens"},
    {"BreedingKavo", [](Player& player) { Walks::PickFirstPair(player, "Breeding"); }, "breed",
     [] { return BreedingCost().kavo; }, "Not enough tokens", MoneyType::Kavo},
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
         // This button is itself gated, so the account must start with enough for a chest. The
         // balance is lowered only later, with the question already open.
         player.Tap("1 chest");
         player.WaitFor("Open chests?");
     },
     "open now", [] { return qint64{MysteryChestRequireToken::GetPrice(TokenType::Pebran)}; }, ""},
    {"MysteryChestAgain",
     [](Player& player) {
         // "open more" is reached through an opened chest, so one is really bought first. What it
         // costs does not disturb the test, since `SetBalance` sets whole amounts and not
         // differences.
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
    {"FragmentAssembly", OpenBag, "assemble",
     [] { return Bag().GetPriceToAssemble(int(FragmentType::ExpCard)).pebran; }, ""},
    {"FragmentAssemblyKavo", OpenBag, "assemble",
     [] { return Bag().GetPriceToAssemble(int(FragmentType::ExpCard)).kavo; }, "", MoneyType::Kavo},
    {"FragmentPacking", OpenPacking, "Pack", [] { return Bag().GetPriceToPack(int(FragmentType::Land)).pebran; },
     "Not enough for that many packs."},
    {"FragmentPackingKavo", OpenPacking, "Pack", [] { return Bag().GetPriceToPack(int(FragmentType::Land)).kavo; },
     "Not enough for that many packs.", MoneyType::Kavo},
    {"BoxUnboxing", [](Player& player) { OpenBox(player, "Exp Card Fragment Box"); }, "open box",
     [] { return Bag().GetPriceToUnbox(int(FragmentType::ExpCard)).pebran; }, ""},
    {"BoxUnboxingKavo", [](Player& player) { OpenBox(player, "Exp Card Fragment Box"); }, "open box",
     [] { return Bag().GetPriceToUnbox(int(FragmentType::ExpCard)).kavo; }, "", MoneyType::Kavo},
    {"PackUnpacking", [](Player& player) { OpenBox(player, "Land Fragment Pack"); }, "unpack",
     [] { return Bag().GetPriceToUnpack(int(FragmentType::Land)).pebran; }, ""},
    {"PackUnpackingKavo", [](Player& player) { OpenBox(player, "Land Fragment Pack"); }, "unpack",
     [] { return Bag().GetPriceToUnpack(int(FragmentType::Land)).kavo; }, "", MoneyType::Kavo},
    {"LotteryConfirmation",
     [](Player& player) {
         player.Tap("Lottery");
         player.WaitFor("Last draw's winners");
         player.Tap("close");
         player.WaitFor("Your heroes");
         // Ids come from the client's roster, so none is fixed here. The price is that of two
         // tickets, so the account must own at least two heroes; with one, `mid` would give a
         // shorter list and the price would not fit.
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
         // The price comes from the `RestoreLevelsPrice` in the scene, for which `findChild` gives
         // null while there is none. These taps have to bring it up first.
         player.Tap("fewer levels");
     },
     "restore levels", [] { return Scene::Root()->findChild<RestoreLevelsPrice*>()->RestorePrice(); }, ""},
    {"TreeCare", OpenTreeCare, "pay in Pebran", [] { return qint64{Bus::DataOr<int>("CareTreePebranPrice")}; },
     "Your balance does not cover this care in both currencies."},
    {"TreeCareVeko", OpenTreeCare, "pay in VeKo", [] { return qint64{Bus::DataOr<int>("CareTreeVekoPrice")}; },
     "Your balance does not cover this care in both currencies.", MoneyType::VeKo},
    {"TreeSaleBusd", Walks::IntoTreeSale, "Buy", [] { return GameConfig().tree.price.value(1).quantity; }, TreeSaleNote,
     MoneyType::BUsd},
    {"TreeSaleSolix", Walks::IntoTreeSale, "Buy",
     [] { return GameConfig().tree.price.value(0).quantity / 1'000'000'000; }, TreeSaleNote, MoneyType::Solix},
    {"PvpRoom",
     [](Player& player) {
         player.Tap("Arena");
         player.Tap("Battle");
         player.WaitFor("Boss battle");
         // Leaves the boss battle for a room that costs a ticket. The published `PvpRoom` serves
         // as the price: if it is 1, the balances tried are 1, 0, 1, 0 and 2 tickets.
         player.Tap("next room");
         player.WaitFor("1 ticket");
     },
     "fight player", [] { return qint64{Bus::DataOr<int>("PvpRoom")}; }, "", MoneyType::PvpTicket},
    {"TreeRestore",
     [](Player& player) {
         player.Tap("Tree Farm");
         player.ScrollTo("trees", "tree #104");
         player.Tap("tree #104");
         player.Tap("Care");
         // "Restore" names a control at three steps running. Two are tapped here, and the third,
         // in the payment question, is the one that the gate judges; the waits between tell the
         // steps apart.
         player.Tap("Restore");
         player.WaitFor("A withered tree");
         player.Tap("Restore");
         // The text spells out the amount, so another configured price would need another text
         // here.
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
         // The row's price is this same number: the fee on the screen is not added to what the
         // balance has to cover.
         player.Type("amount", "200000");
     },
     "Withdraw", [] { return qint64{200000}; }, "Insufficient balance"},
    {"EnergyUpgrade", [](Player& player) { player.Tap("open energy"); }, "pay in Pebran",
     [] { return GameConfig().energy.capacity.value(NetworkService::PlayerInfo().energyInfo->Level()).upgrade_cost; },
     ""},
};

class BalancesTour : public TourTest, public testing::WithParamInterface<Gate> {
protected:
    /// Moves a balance the way the game does while the screen stays open.
    void SetBalance(MoneyType currency, qint64 balance) {
        // A reference, so the wait below sees the balance change while the game runs on.
        Inventory& balances = NetworkService::PlayerInfo().inventory;
        const QString amount = QString::number(balance);
        switch (currency) {
        case MoneyType::Pebran:
            // The server's own notice.
            Command("pebran " + amount);
            break;
        case MoneyType::Kavo:
        case MoneyType::Solix:
        case MoneyType::BUsd: {
            // The chain changes, and the screen hears of it at its next reading.
            const QMap<MoneyType, QString> tokens{
                {MoneyType::Kavo, "kavo"}, {MoneyType::Solix, "solix"}, {MoneyType::BUsd, "busd"}};
            Command(QString("wallet %1 %2").arg(tokens[currency], amount));
            // Until that reading the client still holds the old balance, and the screen would be
            // judged against it.
            ASSERT_TRUE(RunUntil([&] { return balances.GetMoney(currency) == balance; }, 65))
                << "the next reading of the chain";
            break;
        }
        case MoneyType::VeKo:
        case MoneyType::PvpTicket:
            // No notice names these: the client moves them by its own edits after a reply (a chest, a battle, a
            // payment), which this one stands for, while the server is told the same.
            Command(QString(currency == MoneyType::VeKo ? "veko %1" : "tickets %1").arg(amount));
            // The cast narrows to `int`, so a price in these currencies must stay below
            // 2147483647, as the test also tries one more than the price.
            balances.SetMoney(currency, static_cast<int>(balance));
            break;
        }
        // Tells a balance that never reached the client from a gate that judges wrongly.
        ASSERT_EQ(balances.GetMoney(currency), balance);
    }
};

TEST_P(BalancesTour, EveryGateAndNoteFollowsTheBalanceAcrossThePrice) {
    const Gate& gate = GetParam();
    SignIn();
    gate.open(player);
    player.Wait(0.5);
    // Read once and kept, so every balance below is measured against the price of the choices made
    // on opening.
    const qint64 price = gate.price();
    // With a price of 0 the list below would hold -1, and no balance from zero up could close the
    // gate.
    ASSERT_GT(price, 0) << gate.name;

    // Down, up and down again across the price, while the screen stays open.
    for (const qint64 balance : {price, price - 1, price, qint64{0}, price + 1}) {
        // At a price of 100 the balances are 100, 99, 100, 0 and 101, so the gate is open, shut,
        // open, shut and open. The first step also does away with whatever the account started
        // with or spent on the way.
        SetBalance(gate.currency, balance);
        const bool covered = balance >= price;
        // Nothing waits between the change and these checks, so a screen that follows its balance
        // late fails here.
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
