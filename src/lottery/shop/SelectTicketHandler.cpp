/*
 * Holds the rules for picking tickets by hand. The picks live on the bus as one whole list, so a
 * change means reading the list, altering the copy and publishing it again, which tells the
 * listeners. The handler turns events into such changes, while the free functions answer questions
 * of count, price and balance for the rest of the shop.
 */
#include "lottery/shop/SelectTicketHandler.h"

#include "core/player/Money.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "lottery/services/TicketServices.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace LotteryTickets {

QList<qint64> Selected() {
    return Bus::DataOr<QList<qint64>>(EventName::PlayerEvent::SelectedTickets);
}

void Publish(const QList<qint64>& tickets) {
    Bus::Emit(EventName::PlayerEvent::SelectedTickets, tickets);
}

QList<qint64> RosterIds() {
    return Roster().Ids();
}

qsizetype CountWithBought() {
    const QList<qint64> selected = Selected();
    // A set, because a pick may also be among the bought tickets: picks 3 and 5 with bought 5 and
    // 8 make 3.
    QSet<qint64> tickets(selected.cbegin(), selected.cend());
    for (const qint64 bought : GetMyLotteryTicketTodayServerService::GetLuckyNumbers()) {
        tickets.insert(bought);
    }
    return tickets.size();
}

bool IsFull(const SelectTicketConfig& config) {
    return CountWithBought() >= config.maxTicket;
}

qint64 PriceOf(qint64 tickets) {
    return GameConfig().lottery.GetTotalPriceTickets(tickets);
}

bool CanAfford(qint64 tickets) {
    return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran) >= PriceOf(tickets);
}

} // namespace LotteryTickets

void SelectTicketHandler::OnCreated() {
    ResetSelection();
    Listen(EventName::PlayerEvent::SelectTicket, &SelectTicketHandler::Pick);
    Listen(EventName::Server::BuyLotteryTicket, &SelectTicketHandler::ResetSelection);
    Listen(EventName::PlayerEvent::EndOpenBuyLottery, &SelectTicketHandler::ResetSelection);
    Listen(EventName::Server::GetListHero, &SelectTicketHandler::KeepRosterIds);
}

void SelectTicketHandler::Pick() {
    const auto id = Bus::Data<qint64>(EventName::PlayerEvent::SelectTicket);
    QList<qint64> tickets = LotteryTickets::Selected();
    // Nothing is published for a missing id, a repeat or a full list, so a refused pick wakes no
    // listener.
    if (!id || tickets.contains(*id) || LotteryTickets::IsFull(*selectConfig)) {
        return;
    }
    tickets.append(*id);
    LotteryTickets::Publish(tickets);
}

// The order is kept and repeats fall out. The list is published even when nothing was dropped.
void SelectTicketHandler::KeepRosterIds() {
    QList<qint64> kept;
    for (const qint64 id : LotteryTickets::Selected()) {
        if (Roster().ContainHero(id) && !kept.contains(id)) {
            kept.append(id);
        }
    }
    LotteryTickets::Publish(kept);
}

KAVO_REGISTER(SelectTicketConfig, SelectTicketHandler)

} // namespace kavo

#include "moc_SelectTicketHandler.cpp"
