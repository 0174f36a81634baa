#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "wallet/balances/CoinType.h"

namespace kavo {

/// Reads a balance from the chain once a minute while it is enabled, shows it and stores it for the price checks.
class CoinBalanceText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(CoinType, coinType, CoinType::Kavo)
    KAVO_FIELD(QString, defaultValue, "-")
    /// Applies to Solix alone.
    KAVO_FIELD(QString, textFormat, "{0}")

    void SetMoney(int value);

private:
    static constexpr double RefreshSeconds = 60;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _updating.Stop(); }
    /// Until this text has read the chain once, the stored balance may be the zero that a login starts from.
    void ShowDefault() {
        _hasRead = false;
        text->SetText(defaultValue);
    }
    void ShowMoney(int value);
    void ShowStored();
    void StartUpdating();
    Routine KeepUpdating();

    Job _updating;
    bool _hasRead = false;
};

/// The Kavo balance, which is what a `CoinBalanceText` shows unless it is told otherwise.
class KavoText : public CoinBalanceText {
    KAVO_COMPONENT
};

/// Shows the Pebran balance, which comes from the server and never from the chain.
class PebranText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)

    void SetText();

private:
    void OnEnabled() override;
};

} // namespace kavo
