#pragma once

#include "inventory/items/ItemEnums.h"
#include "net/services/ServerService.h"

namespace kavo {

struct FragmentMystery {
    RewardMysteryType type = RewardMysteryType::PEBRAN;
    int number = 0;
    KAVO_JSON(type, number)

    bool operator==(const FragmentMystery&) const = default;
};

/// One opening of chests; the empty ones are not among its rewards.
struct HistoryMysteryResponse {
    int numberChest = 0;
    /// Unix milliseconds.
    qint64 time = 0;
    QList<FragmentMystery> rewards;
    KAVO_JSON(numberChest, time, rewards)
};

/// One row of the chest history.
struct LogMysteryResponse {
    qint64 time = 0;
    FragmentMystery reward;

    bool operator==(const LogMysteryResponse&) const = default;
};

/// Loads the chests that the player has opened.
class GetLogMysteryChestServerService
    : public ServerService<GetLogMysteryChestServerService, QList<HistoryMysteryResponse>> {
public:
    GetLogMysteryChestServerService() : ServerService(EventName::Server::GetLogMysteryChest) {}

    static void SendRequest() { Send(); }
    /// A row for each reward and one for the misses of each opening, newest first.
    static QList<LogMysteryResponse> Sort();
};

} // namespace kavo
