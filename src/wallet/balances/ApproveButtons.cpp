/*
 * Checks a token's allowance at a click, asks for approval where there is none, and tells the
 * approve controls through slots on the bus. `ApproveButtonSetter` looks only at whether a slot
 * holds a value, so even `false` means that the step was taken and hides the control.
 */
#include "wallet/balances/ApproveButtons.h"

#include "core/events/EventName.h"
#include "ui/flow/UIRequest.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

void ApproveMetamaskButton::OnCreated() {
    On(button, &Button::clicked, &ApproveMetamaskButton::Setup);
    Listen(EventName::Client::PlayerChanged, [this] {
        // A new player undoes the hiding once, and only if this button was clicked since the last
        // change.
        if (std::exchange(_firstUpdate, false)) {
            SetActive(button, true);
        }
    });
}

void ApproveMetamaskButton::FirstSetup() {
    // The flag is set by a click, so the button goes away at the next enabling rather than under
    // the click itself.
    if (_firstUpdate) {
        Bus::Emit(EventName::Select::ApprovedBUSD, false);
        Bus::Emit(EventName::Select::ApprovedSOLIX, false);
        SetActive(button, false);
    }
}

void ApproveMetamaskButton::Setup() {
    _firstUpdate = true;
    // Each branch below must lead to `HideDelayPanel`, or the panel would stay up: the token
    // branches send it once the allowance arrives, the last one at once.
    UIRequest::ShowDelayPanel.SendRequest();
    if (moneyType == MoneyType::Solix) {
        ApproveUnlessAllowed(Web3Controller::Instance()->SolixToken(), EventName::Select::ApprovedSOLIX);
    } else if (moneyType == MoneyType::BUsd) {
        ApproveUnlessAllowed(Web3Controller::Instance()->BusdToken(), EventName::Select::ApprovedBUSD);
    } else {
        UIRequest::HideDelayPanel.SendRequest();
    }
}

void ApproveMetamaskButton::ApproveUnlessAllowed(const Web3Token& token, const QString& approvedSlot) {
    // The token is captured by reference and has to outlive the request; the slot's name is
    // copied.
    token.CheckAllowance().Then(this, [this, &token, approvedSlot](const BigInteger& allowance) {
        if (allowance <= 0) {
            // The control therefore hides when approval is requested, not when it is granted.
            Bus::Emit(approvedSlot, false);
            token.Approve();
        } else {
            emit alreadyApproved();
        }
        UIRequest::HideDelayPanel.SendRequest();
    });
}

void ApproveButtonSetter::OnEnabled() {
    // Both slots are read at each enabling, since they may have changed while nothing here was
    // listening.
    SetupBusd();
    SetupSolix();
    ListenWhileEnabled(EventName::Select::ApprovedBUSD, &ApproveButtonSetter::SetupBusd);
    ListenWhileEnabled(EventName::Select::ApprovedSOLIX, &ApproveButtonSetter::SetupSolix);
}

// Only another player's login empties a slot, and that player needs the control back.
void ApproveButtonSetter::SetupBusd() {
    SetActive(bUsd, !Bus::Data<bool>(EventName::Select::ApprovedBUSD).has_value());
}

void ApproveButtonSetter::SetupSolix() {
    SetActive(solix, !Bus::Data<bool>(EventName::Select::ApprovedSOLIX).has_value());
}

KAVO_REGISTER(ApproveMetamaskButton, ApproveButtonSetter)

} // namespace kavo

#include "moc_ApproveButtons.cpp"
