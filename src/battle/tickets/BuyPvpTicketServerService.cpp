/*
 * Sends a purchase of PvP tickets and books it in the local inventory when the server agrees.
 * SendRequest stores the quantity once SendAndWait returns true, and OnReply takes one out per
 * reply, so the two must stay paired.
 */
#include "battle/tickets/BuyPvpTicketServerService.h"

#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

void BuyPvpTicketServerService::SendRequest(const BuyPvpTicketRequest& request) {
    if (SendAndWait(request)) {
        Instance().ThisPlayer().sent.Add(request.numberPVPTicket);
    }
}

int BuyPvpTicketServerService::GetTicketBuy() {
    return Bus::DataOr<int>(EventName::Select::BuyPvpTicketQuantity);
}

int BuyPvpTicketServerService::GetTicketPrice() {
    return LoadGameConfigServerService::Response().IsError() ? 0 : GameConfig().pvp.ticket_price;
}

void BuyPvpTicketServerService::OnReply(Reply& reply) {
    // The balances change by what was bought, not by what is typed when the answer comes.
    const std::optional<int> quantity = ThisPlayer().sent.Take();
    // The quantity is already taken, so a refused purchase leaves none behind for the next reply.
    if (reply.IsError()) {
        ToastData{reply.error, ToastLevel::Danger}.Show();
        return;
    }
    ToastData{reply.data.toLower(), ToastLevel::Safe}.Show();
    if (quantity) {
        Inventory& balances = NetworkService::PlayerInfo().inventory;
        // For 3 tickets at 20, Pebran drops by 60 and tickets rise by 3.
        balances.SubMoney(MoneyType::Pebran, SaturatingMultiply(*quantity, GetTicketPrice()));
        balances.AddMoney(MoneyType::PvpTicket, *quantity);
    }
}

} // namespace kavo
