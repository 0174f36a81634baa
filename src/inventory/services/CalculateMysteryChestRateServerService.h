#pragma once

#include "inventory/items/ItemEnums.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The odds of one reward.
struct MysteryChestRateResponse {
    int quantity = 0;
    /// From 0 to 1.
    float rate = 0;
    QString type;
    KAVO_JSON(quantity, rate, type)

    /// The client's reading of `type`.
    RewardMysteryType rewardType = RewardMysteryType::MISS;
};

/// Loads the mystery chest's odds.
class CalculateMysteryChestRateServerService
    : public ServerService<CalculateMysteryChestRateServerService, QList<MysteryChestRateResponse>> {
public:
    CalculateMysteryChestRateServerService() : ServerService(EventName::Server::CalculateMysteryChestRate) {}

    static void SendRequest() { Send(); }
    static const QList<MysteryChestRateResponse>& Data() { return Response().data; }
    /// The rows without the first miss, by kind and then by quantity, both largest first.
    static QList<MysteryChestRateResponse> SortDataList();

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
