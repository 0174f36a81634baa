#pragma once

#include "core/player/Money.h"
#include "login/permissions/PermissionWidgets.h"
#include "ui/widgets/Reflectors.h"

namespace kavo {

struct LoadGameConfigResponse;

/// Offers the next level of capacity for one currency, while the player has enough of it.
class EnergyUpgradeButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(ButtonInteractReflector, buttonInteractReflector)
    KAVO_FIELD(MoneyType, moneyType)
    KAVO_REF(Button, upgradeButton)
    KAVO_REF(Label, upgradeCostText)
    KAVO_REF(Picture, iconCoin)

    void UpdateUpgradeButtonView(const LoadGameConfigResponse& loadGameConfigResponse, int capacityLevel,
                                 bool isNotMaxLevelCapacity);
    void UpdateView() { buttonInteractReflector->ReflectInteract(); }
    void OpenReconfirmPanelEvent() const;

private:
    void OnCreated() override;

    bool _isInteractable = false;
};

/// Keeps an upgrade button from a role that may not spend.
class EnergyUpgradeFeatureButton : public FeatureGate {
    KAVO_COMPONENT

    EnergyUpgradeFeatureButton() { featureId = FeatureId::UpdateEnergy; }
};

/// Asks whether the player means to pay for the upgrade, and sends one request per showing at most.
class EnergyUpgradeReconfirmPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, okButton)
    /// What the player is about to pay, and in which currency.
    KAVO_REF(Label, priceText)
    KAVO_REF(Picture, priceIcon)
    KAVO_FIELD(QString, textFormat, "{0:N0} {1}")
    KAVO_TABLE(MoneyType, QString, currencyNames)
    KAVO_TABLE(MoneyType, QString, currencyIcons)

    void EmitReconfirmEvent(bool confirm);
    /// Arms the panel for one request, and words its question for the chosen currency.
    void OpenUpgrade();

private:
    void OnCreated() override;
    void OnEnabled() override { OpenUpgrade(); }

    bool _isCanUpgrade = false;
};

} // namespace kavo
