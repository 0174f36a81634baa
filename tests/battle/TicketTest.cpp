/*
 * Covers buying PvP tickets: what a completed purchase books on the balances, and which typed
 * quantities leave the buy button usable.
 */
#include "battle/tickets/BuyPvpTicketServerService.h"
#include "battle/tickets/BuyPvpTicketWidgets.h"
#include "net/services/NetworkService.h"
#include "support/OnlineTest.h"

namespace kavo {
namespace {

using TicketTest = OnlineTest;

TEST_F(TicketTest, ThePurchaseBooksWhatWasSentAndAHugeQuantityIsUnaffordable) {
    LogIn();
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    const int pebran = balances.GetMoney(MoneyType::Pebran);
    const int tickets = balances.GetMoney(MoneyType::PvpTicket);
    Bus::Emit(EventName::Select::BuyPvpTicketQuantity, 3);
    BuyPvpTicketServerService::SendRequest({3});
    // Another quantity is selected while the request for 3 is under way. The booking must follow
    // the request: 3 tickets for 3 * 500 = 1500 Pebran, not 50.
    Bus::Emit(EventName::Select::BuyPvpTicketQuantity, 50);
    Settle();
    EXPECT_EQ(balances.GetMoney(MoneyType::PvpTicket), tickets + 3);
    EXPECT_EQ(balances.GetMoney(MoneyType::Pebran), pebran - 3 * 500);

    Load(R"(Item {
        TextField { id: typed; objectName: "typed" }
        Button { id: buy; objectName: "buy" }
        BuyPvpTicketButton { ticketsInput: typed; button: buy }
    })");
    auto& typed = Find<InputField>("typed");
    auto& buy = Find<Button>("buy");
    // Zero and text that is no number disable the button. At 500 each, 2000000000 tickets cost
    // 10^12, far beyond a 32-bit int, so a wrapped product could look affordable.
    for (const auto& [text, affordable] : {std::pair{"2", true}, {"0", false}, {"x", false}, {"2000000000", false}}) {
        typed.SetText(text);
        EXPECT_EQ(buy.IsInteractable(), affordable) << text;
    }
}

} // namespace
} // namespace kavo
