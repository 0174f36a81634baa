#pragma once

#include "trees/record/Tree.h"
#include "trees/services/TreeCommandService.h"

namespace kavo {

struct WateringTreeRequest {
    int treeId = 0;
    MoneyType currency = MoneyType::Pebran;
    int wateringNumber = 0;
    KAVO_JSON(treeId, currency, wateringNumber)
};

struct WateringTreeResponse {
    int silver = 0;
    KAVO_JSON(Key("SILVER", silver))
};

/// Waters a tree, and charges for it once the server has agreed.
class WateringTreeServerService
    : public TreeCommandService<WateringTreeServerService, WateringTreeRequest, WateringTreeResponse> {
public:
    WateringTreeServerService() : TreeCommandService(EventName::Server::WateringTree) {}

private:
    void Apply(const WateringTreeRequest& granted) override;
    void Reload() override;
};

struct FertilizingTreeRequest {
    int treeId = 0;
    MoneyType currency = MoneyType::Pebran;
    int fertilizingNumber = 0;
    KAVO_JSON(treeId, currency, fertilizingNumber)
};

struct FertilizingTreeResponse {
    int silver = 0;
    int gold = 0;
    KAVO_JSON(Key("SILVER", silver), Key("GOLD", gold))
};

/// Fertilises a tree, and charges for it once the server has agreed.
class FertilizingTreeServerService
    : public TreeCommandService<FertilizingTreeServerService, FertilizingTreeRequest, FertilizingTreeResponse> {
public:
    FertilizingTreeServerService() : TreeCommandService(EventName::Server::FertilizingTree) {}

private:
    void Apply(const FertilizingTreeRequest& granted) override;
    void Reload() override;
};

/// What the last watering and the last fertilising yielded together; a refused one yields nothing.
Fruits LastCareFruits();

struct RestoreDyingTreeRequest {
    int treeId = 0;
    KAVO_JSON(treeId)
};

/// Brings a dead tree back to life, for Pebran.
class RestoreDyingTreeServerService
    : public TreeCommandService<RestoreDyingTreeServerService, RestoreDyingTreeRequest> {
public:
    RestoreDyingTreeServerService() : TreeCommandService(EventName::Server::RestoreDyingTree) {}

private:
    void Apply(const RestoreDyingTreeRequest& granted) override;
    void Reload() override;
};

struct HarvestTreeFruitRequest {
    int treeId = 0;
    KAVO_JSON(treeId)
};

struct HarvestTreeFruitRespone {
    int C = 0;
    int D = 0;
    KAVO_JSON(C, D)
};

/// Picks a tree's fruits. No screen offers it.
class HarvestTreeFruitServerService : public ServerService<HarvestTreeFruitServerService, HarvestTreeFruitRespone> {
public:
    HarvestTreeFruitServerService() : ServerService(EventName::Server::HarvestTreeFruit) {}

    static void SendRequest(const HarvestTreeFruitRequest& request) { SendAndWait(request); }
};

} // namespace kavo
