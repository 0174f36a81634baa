/*
 * Turns a typed amount into a number, a coloured status line and an on or off button, for deposits
 * and for withdrawals. Both input components rebuild their status when the text changes, then have
 * the button reflector apply the condition they gave it in OnCreated. The withdraw side does so
 * again when a withdraw check answer is announced and, while enabled, when the inventory changes.
 * WithdrawCheckWidgetActivator turns the same kept answer into one of two signals.
 */
#include "wallet/bridge/BridgeInputs.h"

#include "engine/text/Format.h"
#include "net/services/NetworkService.h"
#include "wallet/bridge/WithdrawCheckService.h"

namespace kavo {

namespace BridgeAmount {

qint64 GetValidInputValue(const QString& text) {
    return QString(text).remove(',').toLongLong();
}

// The popups read the amount to send through this one. "3,000,000,000" gives 0 here but 3000000000
// from GetValidInputValue, which is why the button conditions use the 64-bit reading.
int GetInputValue(const QString& text) {
    return QString(text).remove(',').toInt();
}

QString FormattedString(const QString& message, const QString& colorCode) {
    return "<color=#" + colorCode + ">" + message + "</color>";
}

} // namespace BridgeAmount

namespace {

qint64 PebranBalance() {
    return NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
}

} // namespace

void DepositInputReflector::OnCreated() {
    On(depositInput, &InputField::valueChanged, &DepositInputReflector::OnInputChanged);
    buttonInteractReflector->SetInteractCondition([this] {
        const qint64 value = BridgeAmount::GetValidInputValue(depositInput->Text());
        // What the game cannot hold is not sent as 0.
        return value > 0 && value <= std::numeric_limits<int>::max();
    });
}

void DepositInputReflector::OnInputChanged() {
    const bool isEmpty = depositInput->Text().isEmpty();
    statusText->SetText(isEmpty ? BridgeAmount::FormattedString("Please enter the value", orangeColorCode) : "");
    buttonInteractReflector->ReflectInteract();
}

void WithdrawInputReflector::OnCreated() {
    On(withdrawInput, &InputField::valueChanged, &WithdrawInputReflector::OnInputChanged);
    buttonInteractReflector->SetInteractCondition([this] { return CanWithdraw(); });
    Listen(EventName::Server::CheckCanWithdraw, &WithdrawInputReflector::OnInputChanged);
}

void WithdrawInputReflector::OnEnabled() {
    // The balance may move while the player types.
    ListenWhileEnabled(EventName::Inventory::Change, &WithdrawInputReflector::OnInputChanged);
    // The field may already hold text, and the check answer or balance may have changed while this
    // was disabled, so the status is rebuilt at once.
    OnInputChanged();
}

// Decides the button only; the wording is chosen separately in OnInputChanged, so a new limit
// belongs in both. IsRefused is false while no answer is kept, so a pending check does not hold
// the button off here.
bool WithdrawInputReflector::CanWithdraw() const {
    const qint64 value = BridgeAmount::GetValidInputValue(withdrawInput->Text());
    return !WithdrawCheckService::IsRefused() && value >= withdrawConfig->minValue &&
           value <= withdrawConfig->maxValue && value <= PebranBalance();
}

void WithdrawInputReflector::OnInputChanged() {
    const QString text = withdrawInput->Text();
    if (WithdrawCheckService::IsRefused()) {
        // The wording stays, in the colour of the answer, and the button goes off.
        statusText->SetText(BridgeAmount::FormattedString(_message, greenColorCode));
        buttonInteractReflector->ReflectInteract();
        return;
    }
    const qint64 value = BridgeAmount::GetValidInputValue(text);
    QString color = orangeColorCode;
    // The length is tested before the limits because a number beyond 64 bits reads as 0 and would
    // otherwise get the message about the minimum.
    if (text.isEmpty()) {
        _message = "Please enter the value";
    } else if (text.size() >= TooLongText) {
        _message = "Number is too big";
    } else if (value < withdrawConfig->minValue) {
        _message = Format("Value must be greater than {0:N0}", withdrawConfig->minValue);
    } else if (value > withdrawConfig->maxValue) {
        _message = Format("Value must be less than {0:N0}", withdrawConfig->maxValue);
    } else if (value > PebranBalance()) {
        _message = "Insufficient balance";
    } else {
        // The fee is a share of the amount: with a fee of 0.25, typing 200,000 announces 150000.
        const float received = (1 - WithdrawConfig::Info().fee) * static_cast<float>(value);
        _message = Format("You will receive {0:N0} PEBRAN", received);
        color = greenColorCode;
    }
    statusText->SetText(BridgeAmount::FormattedString(_message, color));
    buttonInteractReflector->ReflectInteract();
}

void WithdrawCheckWidgetActivator::OnCreated() {
    Listen(EventName::Server::CheckCanWithdraw, &WithdrawCheckWidgetActivator::Handle);
}

void WithdrawCheckWidgetActivator::OnEnabled() {
    // Catches up on an answer that was kept before this component could hear its event; _isUpdated
    // stops later enablings from signalling it again.
    if (WithdrawCheckService::ResponseData() && !_isUpdated) {
        Handle();
    }
}

void WithdrawCheckWidgetActivator::Handle() {
    _isUpdated = true;
    // An announcement can come without an answer, after an empty body, and IsDataError counts that
    // as an error.
    if (WithdrawCheckService::IsDataError() || WithdrawCheckService::IsRefused()) {
        emit cannotWithDrawEvent();
    } else {
        emit canWithDrawEvent();
    }
}

KAVO_REGISTER(DepositInputReflector, WithdrawInputReflector, WithdrawCheckWidgetActivator, WithdrawLimitsText)

} // namespace kavo

#include "moc_BridgeInputs.cpp"
