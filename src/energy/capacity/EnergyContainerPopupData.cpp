/*
 * Works out the present and next capacity levels from the player's energy and the configured
 * table.
 */
#include "energy/capacity/EnergyContainerPopupData.h"

#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

EnergyContainerPopupData EnergyContainerPopupData::Create(const EnergyInfo& energyInfo,
                                                          const LoadGameConfigResponse& config) {
    const auto& rows = config.energy.capacity;
    // Levels start at 1 and rows at 0, so a level below 1 is raised to stay inside the table.
    const int level = std::max(energyInfo.Level(), MinValue);
    // With 5 rows, level 4 leads to 5 and reads rows 3 and 4; level 5 has no next, so both halves
    // repeat it.
    const bool hasNext = level < rows.size();
    const int next = hasNext ? level + 1 : level;
    return {level, next, rows.value(level - MinValue).capacity, rows.value(next - MinValue).capacity, hasNext};
}

std::optional<EnergyContainerPopupData> EnergyContainerPopupData::OfPlayer() {
    if (NetworkService::IsNotLogged() || LoadGameConfigServerService::Response().IsError()) {
        return std::nullopt;
    }
    return Create(*NetworkService::PlayerInfo().energyInfo, GameConfig());
}

} // namespace kavo
