/*
 * Fills the shop's two ticket lists and drives what their cells show and do. The panels ask the
 * server and build their ids from its answers, the roster and the picks on the bus; ShowTickets
 * then hands each cell its id. Buttons in the cells change the picks through the bus, and the
 * resulting SelectedTickets event brings the second list and the cells' setters up to date.
 */
#include "lottery/shop/TicketLists.h"

#include "heroes/card/HeroVisual.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "login/account/LoginServerService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "lottery/services/TicketServices.h"

namespace kavo {

namespace {

void ShowTickets(RecyclingList& list, QQmlComponent* cell, const QList<qint64>& tickets) {
    list.Show<TicketCellView>(cell, tickets, [](TicketCellView& view, qint64 id) { view.UpdateView(id); });
}

} // namespace

void SelectTicketPanel::SendRequestCheckExistLotteryLuckyNumberToday() {
    CheckExistLotteryLuckyNumberTodayServerService::SendRequest({LotteryTickets::RosterIds()});
}

void SelectTicketPanel::OnCreated() {
    Listen(EventName::Server::BuyLotteryTicket, &SelectTicketPanel::SendRequestCheckExistLotteryLuckyNumberToday);
    Listen(EventName::Server::GetListHero, &SelectTicketPanel::SendRequestCheckExistLotteryLuckyNumberToday);
}

void SelectTicketPanel::OnEnabled() {
    // Signed out, neither the listening nor the request starts, and the list stays as it was.
    if (LoginServerService::IsNotLoggedIn()) {
        return;
    }
    ListenWhileEnabled(EventName::Server::CheckExistCurrentLotteryLuckyNumber, &SelectTicketPanel::Rebuild);
    ListenWhileEnabled(EventName::PlayerEvent::EndCountdownLottery,
                       &SelectTicketPanel::SendRequestCheckExistLotteryLuckyNumberToday);
    // Sent after the listening is set up, so that the answer finds Rebuild ready. It also makes
    // good the answers that came while the panel was disabled.
    SendRequestCheckExistLotteryLuckyNumberToday();
}

// Without the permission the list is emptied. With a good answer it is the roster less the used
// ids: 4, 7, 9 with 7 used leaves 4 and 9. After a failed answer the list on show stays.
void SelectTicketPanel::Rebuild() {
    if (!PermissionUseFeature::CanUse(FeatureId::LuckyOrimo)) {
        _toSelectHeroIds.clear();
    } else if (const auto& used = CheckExistLotteryLuckyNumberTodayServerService::Response(); !used.IsError()) {
        _toSelectHeroIds = LotteryTickets::RosterIds();
        for (const qint64 id : used.data) {
            _toSelectHeroIds.removeOne(id);
        }
    } else {
        return;
    }
    Reload();
}

void SelectTicketPanel::Reload() {
    ShowTickets(*ticketsScroller, ticketCellViewTemplate, _toSelectHeroIds);
}

void BoughtAndSelectToBuyTicketPanel::SendRequest() {
    GetMyLotteryTicketTodayServerService::SendRequest();
}

void BoughtAndSelectToBuyTicketPanel::OnCreated() {
    Listen(EventName::Server::GetMyCurrentLotteryTicket, &BoughtAndSelectToBuyTicketPanel::OnTickets);
    // The picks join the list as they are made, so that the player sees what the purchase would add.
    Listen(EventName::PlayerEvent::SelectedTickets, [this] {
        _selectToBuyTickets = LotteryTickets::Selected();
        Reload();
    });
}

void BoughtAndSelectToBuyTicketPanel::OnEnabled() {
    if (LoginServerService::IsNotLoggedIn()) {
        return;
    }
    SendRequest();
    ListenWhileEnabled(EventName::PlayerEvent::EndCountdownLottery, &BoughtAndSelectToBuyTicketPanel::SendRequest);
}

void BoughtAndSelectToBuyTicketPanel::OnTickets() {
    if (GetMyLotteryTicketTodayServerService::Response().IsError()) {
        return;
    }
    _boughtTickets = GetMyLotteryTicketTodayServerService::GetLuckyNumbers();
    // Counts the bought tickets alone, though the list also holds the picks.
    text->SetText(Format(textFormat, _boughtTickets.size()));
    Reload();
}

// Built afresh from both sources each time, so a pick that is also bought appears once: bought 3,
// 5 and picks 5, 8 show 3, 5, 8.
void BoughtAndSelectToBuyTicketPanel::Reload() {
    _boughtAndSelectToBuyTickets = _boughtTickets;
    for (const qint64 id : std::as_const(_selectToBuyTickets)) {
        if (!_boughtAndSelectToBuyTickets.contains(id)) {
            _boughtAndSelectToBuyTickets.append(id);
        }
    }
    ShowTickets(*ticketsScroller, ticketCellViewTemplate, _boughtAndSelectToBuyTickets);
}

void TicketCellViewHeroImage::UpdateDefault() {
    heroCoreView->UpdateDefault();
}

void TicketCellViewHeroImage::UpdateView(const qint64& heroId) {
    heroCoreView->UpdateView(heroId);
}

void TicketCellButton::OnCreated() {
    MemberOf::OnCreated();
    // The id is read at the click, not at creation, so a cell that has been given another ticket
    // since then acts on the one it holds now.
    On(button, &Button::clicked, [this] { OnClick(_ticketId); });
}

void TicketCellViewSelectToBuyButton::OnClick(qint64 ticketId) {
    Bus::Emit(EventName::PlayerEvent::SelectTicket, ticketId);
}

void TicketCellViewRemoveOutSelectToBuyButton::OnClick(qint64 ticketId) {
    QList<qint64> tickets = LotteryTickets::Selected();
    // Publishes only if the ticket was among the picks.
    if (tickets.removeOne(ticketId)) {
        LotteryTickets::Publish(tickets);
    }
}

void TicketCellActiveSetter::OnCreated() {
    MemberOf::OnCreated();
    Listen(EventName::PlayerEvent::SelectedTickets, &TicketCellActiveSetter::Reflect);
}

void TicketCellActiveSetter::UpdateDefault() {
    // Forgotten, so that a later change of the picks cannot show the object again.
    _ticketId.reset();
    SetActive(Shown(), false);
}

void TicketCellActiveSetter::UpdateView(const qint64& heroId) {
    _ticketId = heroId;
    Reflect();
}

void TicketCellActiveSetter::Reflect() {
    if (_ticketId) {
        SetActive(Shown(), IsOn(*_ticketId) == activeOnSelected);
    }
}

// With countsFullSelection set, a full selection turns this on for every cell, picked or not.
bool TicketCellViewSelectedBasedActiveSetter::IsOn(qint64 ticketId) const {
    return LotteryTickets::Selected().contains(ticketId) ||
           (countsFullSelection && LotteryTickets::IsFull(*selectTicketConfig));
}

bool TicketCellViewBoughtBasedActiveSetter::IsOn(qint64 ticketId) const {
    return GetMyLotteryTicketTodayServerService::GetLuckyNumbers().contains(ticketId);
}

KAVO_REGISTER(TicketCellView, SelectTicketPanel, BoughtAndSelectToBuyTicketPanel, TicketCellViewHeroImage,
              TicketCellViewIdText, TicketCellViewSelectToBuyButton, TicketCellViewRemoveOutSelectToBuyButton,
              TicketCellViewSelectedBasedActiveSetter, TicketCellViewBoughtBasedActiveSetter)

} // namespace kavo

#include "moc_TicketLists.cpp"
