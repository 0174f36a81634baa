#pragma once

#include "net/services/NewestFirst.h"
#include "net/services/ServerService.h"

namespace kavo {

/// One PvP battle of the player's log.
struct LogPvpResponse {
    struct MaterialReward {
        int number = 0;
        int type = 0;
        KAVO_JSON(number, type)
    };

    std::optional<MaterialReward> material;
    int pbrToken = 0;
    /// What the room cost; 0 or less for a free one.
    int numberTicket = 0;
    /// Unix milliseconds.
    qint64 time = 0;
    bool isWin = false;
    KAVO_JSON(material, pbrToken, numberTicket, time, isWin)
};

/// Loads the player's PvP battles.
class GetLogPvpServerService : public ServerService<GetLogPvpServerService, QList<LogPvpResponse>> {
public:
    GetLogPvpServerService() : ServerService(EventName::Server::GetLogPvp) {}

    static void SendRequest() { Send(); }
    static QList<LogPvpResponse> Sort() { return NewestFirst(Response().data); }
};

} // namespace kavo
