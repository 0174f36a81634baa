/*
 * Runs the bridge popups: the hub fetches the withdraw fee, and the deposit and withdraw popups
 * read an amount from their field and pass it to the Pebran wrapper. The fee travels through the
 * shared WithdrawConfig::Info(), written by the hub and read by the withdraw popup, so the hub's
 * fetch has to come first.
 */
#include "wallet/bridge/BridgePopups.h"

#include "engine/text/Format.h"
#include "login/permissions/PermissionUseFeature.h"
#include "net/services/NetworkService.h"
#include "wallet/bridge/BridgeInputs.h"
#include "wallet/bridge/WithdrawCheckService.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {

void BridgePopupController::UpdateWithDrawState() {
    // The button stays off until the fee is known. A fetch that fails delivers a fee of 1, which
    // keeps it off.
    button->SetAllowedBy(this, false);
    Web3Controller::GetWithdrawTokenInfo(NetworkService::PlayerInfo().address)
        .Then(this, [this](const WithDrawTokenInfo& info) {
            WithdrawConfig::Info() = info;
            // The answer may arrive after the popup has closed; the fee is still stored then, but
            // the button is left alone.
            if (IsActiveAndEnabled() && info.fee < 1) {
                button->SetAllowedBy(this, PermissionUseFeature::CanUse(FeatureId::Withdraw));
            }
        });
}

void DepositPopupController::RegisterEventsOnAwake() {
    On(depositButton, &Button::clicked, &DepositPopupController::Deposit);
}

int DepositPopupController::DepositValue() const {
    return BridgeAmount::GetInputValue(depositValueInput->Text());
}

void DepositPopupController::Deposit() const {
    Web3Controller::Instance()->PebranToken().Deposit(DepositValue());
}

void WithdrawPopupController::RegisterEventsOnAwake() {
    On(withdrawButton, &Button::clicked, &WithdrawPopupController::Withdraw);
}

void WithdrawPopupController::OtherActionOnEnable() {
    // The fee is a share, so 0.25 is shown as "25%".
    feeText->SetText(Format(formatText, WithdrawConfig::Info().fee * 100));
    WithdrawCheckService::WithdrawCheckRequest();
}

int WithdrawPopupController::WithdrawValue() const {
    return BridgeAmount::GetInputValue(withdrawValueInput->Text());
}

void WithdrawPopupController::Withdraw() const {
    // Text that is unreadable or beyond 32 bits reads as 0, which the default minimum of 100000
    // turns away.
    if (IsValidInput()) {
        Web3Controller::Instance()->PebranToken().WithDraw(WithdrawValue());
    }
}

KAVO_REGISTER(BridgePopupController, DepositPopupController, WithdrawPopupController, WhatIsBridgePopupController)

} // namespace kavo

#include "moc_BridgePopups.cpp"
