/*
 * Runs the purchase form for PvP tickets, from typing to the confirmed request. The typed text
 * feeds the bus, the price panel and the buy button separately, each parsing it with
 * ParseQuantity. The panel and the button also refresh when the inventory changes. Once the player
 * confirms, the handler sends the quantity last published on the bus, not the text in the field.
 */
#include "battle/tickets/BuyPvpTicketWidgets.h"

#include "battle/tickets/BuyPvpTicketServerService.h"
#include "engine/text/Format.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "ui/feedback/ConfirmPopup.h"

namespace kavo {
namespace {

/// 0 for a text that is not a 32-bit number.
int ParseQuantity(const QString& text) {
    return text.trimmed().toInt();
}

qint64 PebranBalance() {
    return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
}

} // namespace

void BuyPvpTicketQuantityInput::OnCreated() {
    On(input, &InputField::valueChanged, &BuyPvpTicketQuantityInput::OnInputValueChanged);
}

void BuyPvpTicketQuantityInput::OnInputValueChanged(const QString& text) {
    // An empty text publishes nothing, whereas letters publish 0.
    if (!text.isEmpty()) {
        Bus::Emit(EventName::Select::BuyPvpTicketQuantity, ParseQuantity(text));
    }
}

void BuyPvpTicketPricePanel::OnCreated() {
    On(ticketsInput, &InputField::valueChanged, &BuyPvpTicketPricePanel::OnValueInputChanged);
}

void BuyPvpTicketPricePanel::OnEnabled() {
    // Brings the view up to date on opening, as inventory changes are not heard while it is
    // disabled.
    OnValueInputChanged(ticketsInput->Text());
    ListenWhileEnabled(EventName::Inventory::Change, [this] { OnValueInputChanged(ticketsInput->Text()); });
}

void BuyPvpTicketPricePanel::OnValueInputChanged(const QString& text) {
    // Widened to 64 bits before multiplying: 2,000,000 tickets at 2,000 cost 4,000,000,000, more
    // than an int holds.
    const qint64 quantity = ParseQuantity(text);
    if (LoadGameConfigServerService::Response().IsError()) {
        UpdatePriceDefault();
    } else {
        const auto& pvp = GameConfig().pvp;
        UpdatePriceView(pvp.ticketOriginPrice, pvp.ticket_price, quantity * pvp.ticketOriginPrice,
                        quantity * pvp.ticket_price);
        if (quantity <= 0) {
            emit defaultQuantity();
        } else {
            emit valueCustom();
        }
    }
}

void BuyPvpTicketPricePanel::UpdatePriceView(qint64 originPrice, qint64 discountPrice, qint64 originCost,
                                             qint64 discountCost) {
    originPriceText->SetText(Format(textFormat, originPrice));
    discountPriceText->SetText(Format(textFormat, discountPrice));
    originCostText->SetText(Format(textFormat, originCost));
    discountCostText->SetText(Format(textFormat, discountCost));
    // A balance equal to the cost is enough.
    SetActive(insufficientBalance, PebranBalance() < discountCost);
}

void BuyPvpTicketButton::OnCreated() {
    On(ticketsInput, &InputField::valueChanged, &BuyPvpTicketButton::OnInputFieldValueChanged);
}

void BuyPvpTicketButton::OnEnabled() {
    OnInputFieldValueChanged(ticketsInput->Text());
    ListenWhileEnabled(EventName::Inventory::Change, [this] { OnInputFieldValueChanged(ticketsInput->Text()); });
}

void BuyPvpTicketButton::OnInputFieldValueChanged(const QString& text) {
    // Without a login or a configuration there is no price to judge by, so the button keeps its
    // present state.
    if (LoginServerService::IsNotLoggedIn() || LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    const qint64 quantity = ParseQuantity(text);
    // minValue itself is excluded. With minValue 0, a price of 20 and a balance of 60, 1 to 3
    // tickets enable the button and 4 do not.
    button->SetInteractable(static_cast<float>(quantity) > minValue &&
                            PebranBalance() >= quantity * GameConfig().pvp.ticket_price);
}

void ConfirmServerRequestHandler::OnCreated() {
    Listen(EventName::Mechanism::Confirm, &ConfirmServerRequestHandler::OnConfirm);
}

void ConfirmServerRequestHandler::OnConfirm() {
    const auto confirmed = Bus::Data<ConfirmID>(EventName::Mechanism::Confirm);
    const auto quantity = Bus::Data<int>(EventName::Select::BuyPvpTicketQuantity);
    // The Confirm event serves other questions too, so the ID has to match.
    if (LoginServerService::IsLoggedIn() && confirmed == ConfirmID::BuyPvpTicket && quantity) {
        BuyPvpTicketServerService::SendRequest({*quantity});
    }
}

KAVO_REGISTER(BuyPvpTicketQuantityInput, BuyPvpTicketPricePanel, BuyPvpTicketButton, ConfirmServerRequestHandler)

} // namespace kavo

#include "moc_BuyPvpTicketWidgets.cpp"
