#include "core/events/EventName.h"
#include "engine/platform/Application.h"
#include "support/TourTest.h"
#include "ui/flow/UIObject.h"

namespace kavo {

namespace {

/// The taps that lead from the hall to a control; a step "type NAME TEXT" types instead.
using Way = QStringList;

class ControlsTour : public TourTest {
protected:
    void Walk(const Way& way) {
        for (const QString& step : way) {
            TakeStep(step);
        }
    }

    /// How many copies of the screen are open now.
    static qsizetype OpenCopies(UIId screen) {
        const QList<UIObject*> screens = Scene::Root()->findChildren<UIObject*>();
        return std::ranges::count_if(
            screens, [&](const UIObject* ui) { return ui->Id() == screen && IsActiveInHierarchy(ui->Object()); });
    }
};

struct OpeningControl {
    const char* name;
    Way way;
    const char* control;
    UIId screen;
};

class EveryOpeningControl : public ControlsTour, public testing::WithParamInterface<OpeningControl> {};

// Each control that opens a popup or a confirmation; a new one joins by a line.
const OpeningControl OpeningControls[] = {
    {"Bag", {}, "bag", UIId::InventoryNavigator},
    {"Bank", {}, "Bank", UIId::BankNavigator},
    {"Bridge", {"Bank"}, "Bridge", UIId::BridgePopup},
    {"Deposit", {"Bank", "Bridge"}, "Deposit", UIId::DepositPopup},
    {"Withdraw", {"Bank", "Bridge"}, "Withdraw", UIId::WithdrawPopup},
    {"DepositNotice", {"Bank", "Bridge", "Deposit", "key 5", "key 000"}, "Deposit", UIId::InfoPopup},
    {"TicketShop", {"Arena"}, "tickets", UIId::BuyPvpTicketPopup},
    {"TicketConfirmation", {"Arena", "tickets", "type ticket_quantity 3"}, "buy tickets", UIId::ConfirmPopup},
    {"BreedingRules", {"Breeding"}, "breeding rules", UIId::BreedingInfoPopup},
    {"BreedingConfirmation", {"Breeding", "Cell 0", "Cell 0"}, "breed", UIId::ConfirmBreedingPopup},
    {"LotteryWinners", {"Lottery", "close"}, "Winners", UIId::LotteryWinnersPopup},
    {"LotteryRules", {"Lottery", "close"}, "How it works", UIId::WhatIsLuckyMenPopup},
    {"TreeFair", {"Tree Farm"}, "Tree fair", UIId::TreeFunFair},
};

// Tapped twice, the second time while the first opening still plays, it opens one copy and opens it once.
TEST_P(EveryOpeningControl, OpensOneCopyHoweverOftenItIsTapped) {
    const OpeningControl& row = GetParam();
    SignIn();
    Walk(row.way);
    int requests = 0;
    const Subscription counting = Bus::Subscribe(EventName::UI::RequestScreen, nullptr, [&] {
        const auto request = Bus::Data<UIRequest>(EventName::UI::RequestScreen);
        requests += request && request->id == row.screen && request->action != UIAction::Close;
    });
    const QPointF at = player.Locate(row.control);
    player.TapAt(at);
    player.TapAt(at);
    player.Wait(0.05);
    player.TapAt(at);
    player.Wait(1);
    EXPECT_TRUE(IsOpen(row.screen));
    EXPECT_EQ(OpenCopies(row.screen), 1);
    EXPECT_EQ(requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryOpeningControl, testing::ValuesIn(OpeningControls),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommandControl {
    const char* name;
    Way way;
    const char* control;
    const char* command;
};

/// With the answer held or not.
class EveryCommandControl : public ControlsTour,
                            public testing::WithParamInterface<std::tuple<CommandControl, bool>> {};

// Each control that sends the server a command that spends, claims or changes something; a new one joins by a line.
const CommandControl CommandControls[] = {
    {"ClaimSeasonPrize", {"sandbox prize 3", "Arena"}, "claim prize", "OPEN_PVP_BOX_REWARD_LEADERBOARD"},
    {"BuyTickets", {"Arena", "tickets", "type ticket_quantity 3", "buy tickets"}, "Confirm", "BUY_PVP_TICKET"},
    {"UpgradeEnergy", {"open energy", "pay in VeKo"}, "Confirm", "UPGRADE_ENERGY_CAPACITY"},
    {"OpenChest", {"Mystery Chest", "1 chest"}, "open now", "OPEN_MYSTERY_CHEST"},
    {"CareForTree", {"Tree Farm", "Care", "Water & fertilise", "slide Water 1", "pay in VeKo"}, "Pay", "WATERING_TREE"},
    {"ConvertKeys", {"Arena", "Chests", "convert keys"}, "Open all", "CONVERT_PVP_KEY_TO_REWARD"},
    {"RestoreLevels", {"Heroes", "Restore", "Cell 0", "restore levels"}, "confirm restore", "RESTORE_HERO_LEVEL"},
    {"BuyLotteryTickets", {"Lottery", "close", "quick pick", "buy"}, "Buy", "BUY_LOTTERY_TICKET"},
    {"SkipAllBattles", {"Arena", "skip all battles"}, "Skip all", "SKIP_ALL_GAME"},
    {"FightBoss", {"Arena", "Battle"}, "fight boss", "PLAY_PVE"},
};

// Tapped twice, and again while what the first tap started still plays, it sends its command once: whether the
// answer comes at once, as on this loopback, or is still on its way, as over a phone's link.
TEST_P(EveryCommandControl, SendsItsCommandOnceHoweverOftenItIsTapped) {
    const auto& [row, answerHeld] = GetParam();
    sandbox::Account& alice = box.Player("alice");
    alice.pebran = 1'000'000;
    alice.veko = 1'000'000;
    SignIn();
    Walk(row.way);
    if (answerHeld) {
        Command(QString("hold ") + row.command);
    }
    const qsizetype before = box.Received(row.command).size();
    const QPointF at = player.Locate(row.control);
    player.TapAt(at);
    player.TapAt(at);
    player.Wait(0.05);
    player.TapAt(at);
    player.Wait(0.2);
    player.TapAt(at);
    player.Wait(2);
    EXPECT_EQ(box.Received(row.command).size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryCommandControl,
                         testing::Combine(testing::ValuesIn(CommandControls), testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Held" : "");
                         });

struct Input {
    const char* name;
    Way way;
    const char* field;
    QString typed;
    /// What the field holds after it.
    QString held;
    /// A label that must then read so; empty for none.
    const char* label = "";
    QString reads = {};
};

class EveryInput : public ControlsTour, public testing::WithParamInterface<Input> {};

// Each field that takes a number, given what it cannot hold; the pictures check that no label is cut.
const Input Inputs[] = {
    {"TicketsTooMany",
     {"Arena", "tickets"},
     "ticket quantity",
     "999999999",
     "999999",
     "ticket prices",
     "Each 600 500 Total 599,999,400 499,999,500"},
    {"TicketsNotANumber",
     {"Arena", "tickets"},
     "ticket quantity",
     "abc-5",
     "5",
     "ticket prices",
     "Each 600 500 Total 3,000 2,500"},
    {"DepositNotANumber", {"Bank", "Bridge", "Deposit"}, "amount", "abc-5", "5", "amount status", ""},
    {"DepositTooBig", {"Bank", "Bridge", "Deposit"}, "amount", QString(40, '9'), QString(), "amount status", ""},
    {"WithdrawTooBig",
     {"Bank", "Bridge", "Withdraw"},
     "amount",
     QString(40, '9'),
     QString(),
     "amount status",
     "Number is too big"},
    {"WithdrawNotANumber",
     {"Bank", "Bridge", "Withdraw"},
     "amount",
     "-150000",
     "150,000",
     "amount status",
     "You will receive 142,500 PEBRAN"},
};

TEST_P(EveryInput, TakesOnlyWhatItCanHoldAndItsLabelsFit) {
    const Input& row = GetParam();
    SignIn();
    Walk(row.way);
    player.Type(row.field, row.typed);
    player.Wait(0.3);
    const QString held = Find<InputField>(row.field).Text();
    if (!row.held.isEmpty()) {
        EXPECT_EQ(held, row.held);
    }
    EXPECT_LE(held.size(), 32);
    EXPECT_FALSE(held.contains('-'));
    if (*row.label) {
        EXPECT_EQ(player.Reads(row.label), row.reads);
    }
    player.Photograph(QString("input-") + row.name);
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryInput, testing::ValuesIn(Inputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest balances and counts that the client holds, shown on the screens that show them.
TEST_F(ControlsTour, EveryCountFitsItsLargestValue) {
    constexpr int Most = std::numeric_limits<int>::max();
    sandbox::Account& rich = box.Player("rich");
    rich.pebran = Most;
    rich.veko = Most;
    rich.tickets = Most;
    rich.wallet.kavo = Most;
    rich.wallet.solix = Most;
    rich.wallet.busd = Most;
    for (int& count : rich.inventory.fragments) {
        count = Most;
    }
    SignIn("rich");
    player.Photograph("counts-hall");
    EXPECT_EQ(player.Reads("Pebran"), "2,147,483,647");
    // Each screen that shows a balance or a count, reached from the hall, and left by as many presses of back.
    const std::pair<Way, int> screens[] = {
        {{"bag"}, 0},  {{"Boxes"}, 1},  {{"Arena"}, 0},     {{"tickets"}, 2},
        {{"Bank"}, 0}, {{"Bridge"}, 2}, {{"Tree Farm"}, 1}, {{"Lottery", "close"}, 1},
    };
    for (const auto& [way, backs] : screens) {
        Walk(way);
        player.Photograph("counts-" + way.join('-'));
        if (way.contains("tickets")) {
            EXPECT_EQ(player.Reads("tickets owned"), "2,147,483,647");
        }
        for (int i = 0; i < backs; ++i) {
            player.PressBack();
            player.Wait(0.4);
        }
    }
}

struct PlusButton {
    const char* name;
    const char* control;
};

class EveryPlusButton : public ControlsTour, public testing::WithParamInterface<PlusButton> {};

const PlusButton PlusButtons[] = {{"Pebran", "add Pebran"}, {"Kavo", "add Kavo"}, {"Solix", "add Solix"}};

// A "+" leads to a page; where nothing opens it, the player hears so, and where it opens, nothing is said.
TEST_P(EveryPlusButton, TellsThePlayerWhenNoPageOpens) {
    const QString nothing = "No browser on this device could open the page.";
    SignIn();
    player.Tap(GetParam().control);
    player.WaitFor(nothing);
    player.Wait(4);
    ASSERT_FALSE(player.Sees(nothing));

    QStringList asked;
    Application::SetBrowser([&](const QUrl& page) {
        asked.append(page.toString());
        return false;
    });
    player.Tap(GetParam().control);
    player.WaitFor(nothing);
    EXPECT_EQ(asked.size(), 1);
    player.Wait(4);

    Application::SetBrowser([&](const QUrl& page) {
        asked.append(page.toString());
        return true;
    });
    player.Tap(GetParam().control);
    player.Wait(0.5);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_FALSE(player.Sees(nothing));
}

INSTANTIATE_TEST_SUITE_P(Tours, EveryPlusButton, testing::ValuesIn(PlusButtons),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace kavo
