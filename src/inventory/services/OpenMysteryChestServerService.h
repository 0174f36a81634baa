#pragma once

#include "inventory/items/ItemEnums.h"
#include "net/config/InventorySections.h"
#include "net/services/ServerService.h"
#include "wallet/tokens/ITokenHasChangedService.h"

namespace kavo {

struct OpenMysteryChestRequest {
    int numberChest = 0;
    /// Always empty.
    QList<qint64> heroIds;
    KAVO_JSON(numberChest, heroIds)
};

/// What one chest held.
struct OpenMysteryChestResponse {
    int number = 0;
    RewardMysteryType type = RewardMysteryType::MISS;
    KAVO_JSON(number, type)

    bool operator==(const OpenMysteryChestResponse&) const = default;
};

/// Whether the player's last reply of chests was paid for, and whether the next one is a gift.
struct MysteryChestPayment {
    bool isNextGift = false;
    bool isPaid = false;
};

/// Opens mystery chests and credits the tokens in them. After a refusal every query answers its empty value.
class OpenMysteryChestServerService
    : public ServerService<OpenMysteryChestServerService, QList<OpenMysteryChestResponse>, MysteryChestPayment,
                           ITokenHasChangedService> {
public:
    OpenMysteryChestServerService() : ServerService(EventName::Server::OpenMysteryChest) {}

    static void SendRequest(const OpenMysteryChestRequest& request) { SendAndWait(request); }

    static QList<OpenMysteryChestResponse> Data();
    static int GetReward(RewardMysteryType type);
    static int GetNumberReward() { return static_cast<int>(Data().size()); }
    /// The price of one chest for each row of the reply; nothing for a reward that was not bought.
    static Config::MysteryChest::Price GetPrice();
    /// The next reply is a reward that the client shows as if chests had held it, such as a claim's: nobody paid.
    static void TakeNextAsGift() { Instance().ThisPlayer().isNextGift = true; }
    /// The totals of Pebran, VeKo, misses and land, in that order, without those that are zero.
    static QList<OpenMysteryChestResponse> Soft();

    int GetNewPebran() const override { return PebranAfterPaying(GetPrice().pebran); }

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
