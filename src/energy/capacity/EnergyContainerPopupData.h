#pragma once

#include "net/config/LoadGameConfigResponse.h"

namespace kavo {

class EnergyInfo;

/// The player's level of energy capacity beside the next one.
struct EnergyContainerPopupData {
    static constexpr int MinValue = 1;

    int currentLevel = 0;
    int nextLevel = 0;
    int currentCapacity = 0;
    int nextCapacity = 0;
    bool isNotCapacityLevelMax = false;

    static EnergyContainerPopupData Create(const EnergyInfo& energyInfo, const LoadGameConfigResponse& config);
    /// None before the login and the game configuration.
    static std::optional<EnergyContainerPopupData> OfPlayer();
};

} // namespace kavo
