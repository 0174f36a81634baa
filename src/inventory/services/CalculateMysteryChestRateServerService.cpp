/*
 * Turns the reward names into kinds once, when the reply arrives, and builds a sorted copy of the
 * rows on request. The sorting relies on the kinds that `OnReply` has written into the rows.
 */
#include "inventory/services/CalculateMysteryChestRateServerService.h"

namespace kavo {

void CalculateMysteryChestRateServerService::OnReply(Reply& reply) {
    using enum RewardMysteryType;
    for (MysteryChestRateResponse& row : reply.data) {
        const RewardMysteryType named = EnumFromName<RewardMysteryType>(row.type).value_or(MISS);
        // A known name outside these three becomes a miss, just as an unknown one does.
        row.rewardType = named == PEBRAN || named == VEKO || named == LAND_FRAGMENT ? named : MISS;
    }
}

QList<MysteryChestRateResponse> CalculateMysteryChestRateServerService::SortDataList() {
    if (Response().IsError()) {
        return {};
    }
    // A copy, so that erasing and sorting leave the held reply as it came.
    QList<MysteryChestRateResponse> rows = Data();
    const auto miss = std::ranges::find(rows, RewardMysteryType::MISS, &MysteryChestRateResponse::rewardType);
    if (miss != rows.end()) {
        rows.erase(miss);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        return std::tie(left.rewardType, left.quantity) > std::tie(right.rewardType, right.quantity);
    });
    return rows;
}

} // namespace kavo
