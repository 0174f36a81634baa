#pragma once

#include "engine/graphics/Label.h"
#include "engine/text/Format.h"
#include "engine/widgets/InputField.h"
#include "ui/widgets/Reflectors.h"
#include "wallet/bridge/BridgeRecords.h"

namespace kavo {

/// Reads an amount as typed, with or without thousands separators.
namespace BridgeAmount {

/// 0 when it is no whole number that fits 64 bits.
qint64 GetValidInputValue(const QString& text);
/// 0 when it is no whole number that fits 32 bits.
int GetInputValue(const QString& text);
/// Rich text of the message in that colour, written "RRGGBB".
QString FormattedString(const QString& message, const QString& colorCode);

} // namespace BridgeAmount

/// Says what is missing from a deposit, and lets the button deposit only a whole number of tokens that the game can
/// hold.
class DepositInputReflector : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, depositInput)
    KAVO_REF(Label, statusText)
    KAVO_REF(ButtonInteractReflector, buttonInteractReflector)
    KAVO_FIELD(QString, orangeColorCode, "FFAC23")

private:
    void OnCreated() override;
    void OnEnabled() override { OnInputChanged(); }
    void OnInputChanged();
};

/// Checks a withdrawal against its limits and the balance, and says what the player will receive.
class WithdrawInputReflector : public Component {
    KAVO_COMPONENT
    KAVO_REF(InputField, withdrawInput)
    KAVO_REF(WithdrawConfig, withdrawConfig)
    KAVO_REF(Label, statusText)
    KAVO_REF(ButtonInteractReflector, buttonInteractReflector)
    KAVO_FIELD(QString, orangeColorCode, "FFAC23")
    KAVO_FIELD(QString, greenColorCode, "00FF0C")

    /// 19 characters, separators included, is the length of the largest 64-bit number.
    static constexpr qsizetype TooLongText = 19;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnInputChanged();
    bool CanWithdraw() const;

    /// The last message, without its colour.
    QString _message;
};

/// Runs one of two action lists by the withdraw check's answer; a failed or missing check counts as a refusal.
class WithdrawCheckWidgetActivator : public Component {
    KAVO_COMPONENT

signals:
    void canWithDrawEvent();
    void cannotWithDrawEvent();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Handle();

    bool _isUpdated = false;
};

/// Writes the smallest and the largest amount of one withdrawal.
class WithdrawLimitsText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(WithdrawConfig, withdrawConfig)
    KAVO_FIELD(QString, textFormat, "{0:N0} to {1:N0}")

private:
    void OnEnabled() override { text->SetText(Format(textFormat, withdrawConfig->minValue, withdrawConfig->maxValue)); }
};

} // namespace kavo
