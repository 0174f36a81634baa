#pragma once

#include "engine/graphics/Label.h"
#include "ui/widgets/ProcessBar.h"

namespace kavo {

/// The base of what draws the player's energy on a bar.
class EnergyBarUser : public Component {
    KAVO_BASE
    KAVO_REF(ProcessBar, energyBar)

protected:
    /// Leaves the bar as it is while the capacity is not known.
    void UpdateEnergyBar();
};

/// Shows the energy, and the time until the server next gives some.
class EnergyController : public EnergyBarUser {
    KAVO_COMPONENT
    KAVO_REF(Label, textCountdown)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Takes the server's regeneration interval from the game configuration.
    void SetRegenInterval();
    void UpdateEnergy(int secondOfDay);

    int _regenEnergyInterval = 0;
};

/// Charges the energy of the battles that skipping them all has played, since the server tells only the results.
class EnergySkipAllUpdater : public EnergyBarUser {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

/// Draws the bar anew after a mystery chest.
class EnergyOpenMysteryChestUpdater : public EnergyBarUser {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

} // namespace kavo
