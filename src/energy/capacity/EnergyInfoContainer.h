#pragma once

#include "energy/capacity/EnergyUpgradeButton.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// Announces the popup in which the capacity is upgraded.
class EnergyContainerPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// Shows one quantity as its present and next value, or as its top value.
class EnergyContainerStagePanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, currentLevelText)
    KAVO_REF(Label, nextLevelText)
    KAVO_REF(Label, maxLevelText)
    KAVO_REF(QQuickItem, currentStage)
    KAVO_REF(QQuickItem, maxStage)

    void UpdateViewStage(int currentValue, int nextValue);
    void UpdateViewMaxStage(int maxValue);
};

/// Keeps the upgrade popup's figures and buttons up to date.
class EnergyInfoContainer : public Component {
    KAVO_COMPONENT
    KAVO_REF(EnergyContainerStagePanel, levelPanel)
    KAVO_REF(EnergyContainerStagePanel, capacityPanel)
    KAVO_LIST(EnergyUpgradeButton, upgradeButtons)

public:
    static constexpr const QString& UpgradeEnergyCapacityEvent = EventName::Client::Energy::UpgradeEnergyCapacity;

    /// Whether the popup has nothing to show yet: before the login or the game configuration.
    static bool IsNotNetworkConnect();

private:
    void OnEnabled() override;
    void UpdateView();
    void UpdateCurrentView();
};

KAVO_ENUM(TypeSetter, NotMaxLevel = 0, MaxLevel = 2)

/// Shows or hides its object by whether the capacity is at its top level.
class ActiveByUpgradeEnergyLevelSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(TypeSetter, typeSetter)
    KAVO_FIELD(bool, isActive, true)

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateView(); }
    void UpdateView();
    bool IsActiveByCapacityEnergyLevel() const;
};

} // namespace kavo
