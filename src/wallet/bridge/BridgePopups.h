#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/InputField.h"
#include "ui/controllers/AScreenController.h"
#include "wallet/bridge/BridgeRecords.h"

namespace kavo {

/// The hub of the bridge: it fetches the withdraw fee at each opening, and offers withdrawing only below a fee of
/// 100 % and to a role that may withdraw.
class BridgePopupController : public AKavoScreenControllerT<BridgePopupData> {
    KAVO_COMPONENT
    KAVO_REF(WithdrawConfig, withdrawConfig)
    /// The button that leads to the withdraw popup.
    KAVO_REF(Button, button)

    void UpdateWithDrawState();

private:
    void RegisterEventsOnAwake() override {}
    void OtherActionOnEnable() override { UpdateWithDrawState(); }
};

/// Hands a typed amount to the wallet to deposit.
class DepositPopupController : public AKavoScreenControllerT<DepositPopupData> {
    KAVO_COMPONENT
    KAVO_REF(Button, depositButton)
    KAVO_REF(InputField, depositValueInput)

    int DepositValue() const;
    void Deposit() const;
    void ResetDepositValueInput() { depositValueInput->SetText({}); }

private:
    void RegisterEventsOnAwake() override;
    void OtherActionOnEnable() override { ResetDepositValueInput(); }
};

/// Shows the fee, asks whether the player may withdraw now, and hands a valid amount to the wallet.
class WithdrawPopupController : public AKavoScreenControllerT<WithdrawPopup> {
    KAVO_COMPONENT
    KAVO_REF(WithdrawConfig, withdrawConfig)
    KAVO_REF(Label, feeText)
    /// With one placeholder, for the fee in percent.
    KAVO_FIELD(QString, formatText, "{0}%")
    KAVO_REF(Button, withdrawButton)
    KAVO_REF(InputField, withdrawValueInput)

    int WithdrawValue() const;
    bool IsValidInput() const { return WithdrawValue() >= withdrawConfig->minValue; }
    void Withdraw() const;

private:
    void RegisterEventsOnAwake() override;
    void OtherActionOnEnable() override;
};

/// Explains what the bridge is.
class WhatIsBridgePopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

} // namespace kavo
