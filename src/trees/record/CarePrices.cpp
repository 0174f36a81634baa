/*
 * Looks up the unit prices of care in the game configuration and multiplies them into a total.
 */
#include "trees/record/CarePrices.h"

#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

const Config::TreeConfig* FindTreeConfig() {
    // Login is checked first, so the configuration's reply is not consulted without a player.
    const bool isKnown = !NetworkService::IsNotLogged() && !LoadGameConfigServerService::Response().IsError();
    return isKnown ? &GameConfig().tree : nullptr;
}

CarePrices CarePrices::In(MoneyType currency) {
    const Config::TreeConfig* config = FindTreeConfig();
    if (config && currency == MoneyType::Pebran) {
        return {config->general.pebranCostPerWatering, config->general.pebranCostPerFertilizing};
    }
    if (config && currency == MoneyType::VeKo) {
        return {config->general.veKoCostPerWatering, config->general.veKoCostPerFertilizing};
    }
    return {};
}

int CarePrices::Total(int waterings, int fertilizings) const {
    // The 64-bit products cannot overflow, and the sum is held within int. With prices 10 and 20,
    // 3 waterings and 2 fertilisings cost 70.
    return SaturatingAdd(qint64{waterings} * watering, qint64{fertilizings} * fertilizing);
}

} // namespace kavo
