/*
 * Carries a question from a button to a popup, and the answer back over the bus. The opener sends
 * its id with the texts; the popup hands that id to its confirm button, which emits it when
 * clicked.
 */
#include "ui/feedback/ConfirmPopup.h"

#include "core/events/EventName.h"
#include "engine/text/Format.h"

namespace kavo {

void ConfirmButton::OnClick() {
    Bus::Emit(EventName::Mechanism::Confirm, confirmID);
}

void ConfirmPopup::OnEnabled() {
    // Data of another type, or none, leaves the labels and the button's id as they were.
    if (const auto* question = std::any_cast<ConfirmPopupData>(&owner->Data())) {
        titleText->SetText(question->title.isEmpty() ? "Confirm" : question->title);
        contentText->SetText(question->content);
        confirmButton->SetConfirmID(question->id);
    }
}

void OnConfirmEventInvoker::OnEnabled() {
    // The signal carries no id, so it fires for whichever action was confirmed.
    ListenWhileEnabled(EventName::Mechanism::Confirm, [this] { emit confirmed(); });
}

void OpenConfirmPopupButton::OnClick() {
    const ConfirmPopupData question{confirmID, "Buy PvP Tickets", Content()};
    UIRequest{UIAction::Open, UIId::ConfirmPopup, true, question}.SendFromControl();
}

QString OpenConfirmPopupButton::Content() const {
    const auto quantity = Bus::Data<int>(EventName::Select::BuyPvpTicketQuantity);
    if (confirmID != ConfirmID::BuyPvpTicket || !quantity) {
        return {};
    }
    return Format("Are you sure you want to buy <color=#A3F409>{0}</color> PvP ticket(s) ?", *quantity);
}

KAVO_REGISTER(ConfirmID, ConfirmButton, ConfirmPopup, OnConfirmEventInvoker, OpenConfirmPopupButton)

} // namespace kavo

#include "moc_ConfirmPopup.cpp"
