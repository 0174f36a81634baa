/*
 * Mirrors granted tree care in the local inventory and tree list, then asks the server for fresh
 * data. Watering and fertilising share their charging and reloading, while restoring has its own
 * price and reloads only the trees.
 */
#include "trees/services/TreeCareServices.h"

#include "engine/core/Saturate.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "net/services/NetworkService.h"
#include "trees/record/CarePrices.h"
#include "trees/services/GetListTreeServerService.h"

namespace kavo {
namespace {

// Each caller passes 0 for the care it did not give, so one price formula serves both.
void ChargeForCare(MoneyType currency, int waterings, int fertilizings) {
    NetworkService::PlayerInfo().inventory.SubMoney(currency, CarePrices::In(currency).Total(waterings, fertilizings));
}

void ReloadAfterCare() {
    GetListTreeServerService::SendRequest();
    LoadInventoryServerService::SendRequest();
}

template <class T>
T YieldOf(const MessageResponse<T>& reply) {
    // An error reply counts as a default response with zero fruits, whatever its data holds.
    return reply.IsError() ? T() : reply.data;
}

} // namespace

void WateringTreeServerService::Apply(const WateringTreeRequest& granted) {
    // Only the money is changed here; the watered tree itself comes with the reload.
    ChargeForCare(granted.currency, granted.wateringNumber, 0);
}

void WateringTreeServerService::Reload() {
    ReloadAfterCare();
}

void FertilizingTreeServerService::Apply(const FertilizingTreeRequest& granted) {
    ChargeForCare(granted.currency, 0, granted.fertilizingNumber);
    if (Tree* tree = GetListTreeServerService::GetTree(granted.treeId)) {
        tree->FertilizingCount(granted.fertilizingNumber);
    }
}

void FertilizingTreeServerService::Reload() {
    ReloadAfterCare();
}

Fruits LastCareFruits() {
    const WateringTreeResponse watering = YieldOf(WateringTreeServerService::Response());
    const FertilizingTreeResponse fertilizing = YieldOf(FertilizingTreeServerService::Response());
    // Gold comes from fertilising alone, silver from both: 3 from watering and 2 from fertilising
    // give 5. The sum stops at int's limit.
    return {.GOLD = fertilizing.gold, .SILVER = SaturatingAdd(watering.silver, fertilizing.silver)};
}

void RestoreDyingTreeServerService::Apply(const RestoreDyingTreeRequest& granted) {
    if (Tree* tree = GetListTreeServerService::GetTree(granted.treeId)) {
        tree->RebornTree();
    }
    // The price is in the config, so without one the tree is still revived locally and no Pebran
    // is taken.
    if (const Config::TreeConfig* config = FindTreeConfig()) {
        NetworkService::PlayerInfo().inventory.SubMoney(MoneyType::Pebran,
                                                        config->general.pebranCostToRestoreDyingTree);
    }
}

void RestoreDyingTreeServerService::Reload() {
    GetListTreeServerService::SendRequest();
}

} // namespace kavo
