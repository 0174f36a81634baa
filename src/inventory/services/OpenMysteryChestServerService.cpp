/*
 * Credits the tokens of a chest reply and answers queries about its rows, its price and its
 * totals. The queries go through `Data()`, which is empty after an error, so sums and counts then
 * come out as zero. `OnReply` credits through `GetReward` too, so it needs `Response()` to hold
 * the new reply already.
 */
#include "inventory/services/OpenMysteryChestServerService.h"

#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void OpenMysteryChestServerService::OnReply(Reply& reply) {
    // Done before the error test, so that a refusal also uses up the gift mark and the reply after
    // it counts as paid.
    ThisPlayer().isPaid = !std::exchange(ThisPlayer().isNextGift, false);
    if (reply.IsError()) {
        return;
    }
    Inventory& inventory = NetworkService::PlayerInfo().inventory;
    inventory.AddMoney(MoneyType::VeKo, GetReward(RewardMysteryType::VEKO));
    inventory.AddMoney(MoneyType::Pebran, GetReward(RewardMysteryType::PEBRAN));
    for (OpenMysteryChestResponse& row : reply.data) {
        if (row.type == RewardMysteryType::MISS) {
            // Makes the sum of the misses equal their count: three empty chests total 3 in `Soft`,
            // where a total of 0 would be left out.
            row.number = 1;
        }
    }
}

QList<OpenMysteryChestResponse> OpenMysteryChestServerService::Data() {
    return Response().IsError() ? QList<OpenMysteryChestResponse>() : Response().data;
}

int OpenMysteryChestServerService::GetReward(RewardMysteryType type) {
    qint64 sum = 0;
    for (const OpenMysteryChestResponse& row : Data()) {
        sum += row.type == type ? row.number : 0;
    }
    // Summed in 64 bits and only then narrowed, so a large total stops at the limit of int instead
    // of wrapping.
    return Saturate<int>(sum);
}

Config::MysteryChest::Price OpenMysteryChestServerService::GetPrice() {
    if (!Instance().ThisPlayer().isPaid || LoadGameConfigServerService::Response().IsError()) {
        return {};
    }
    const Config::MysteryChest::Price& one = GameConfig().mysteryChest.price;
    return {SaturatingMultiply(one.pebran, GetNumberReward()), SaturatingMultiply(one.energy, GetNumberReward())};
}

QList<OpenMysteryChestResponse> OpenMysteryChestServerService::Soft() {
    using enum RewardMysteryType;
    QList<OpenMysteryChestResponse> groups;
    for (const RewardMysteryType type : {PEBRAN, VEKO, MISS, LAND_FRAGMENT}) {
        if (const int total = GetReward(type); total > 0) {
            groups.append({total, type});
        }
    }
    return groups;
}

} // namespace kavo
