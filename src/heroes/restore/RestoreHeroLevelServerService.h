#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct RestoreHeroLevelRequest {
    /// The level that the hero is to have.
    int restoredLevel = 0;
    qint64 heroId = 0;
    KAVO_JSON(restoredLevel, heroId)
};

/// Buys a hero's lost levels back.
class RestoreHeroLevelServerService : public ServerService<RestoreHeroLevelServerService, QString> {
public:
    RestoreHeroLevelServerService() : ServerService(EventName::Server::RestoreHeroLevel) {}

    /// Answers whether the command left.
    static bool SendRequest(const RestoreHeroLevelRequest& request) { return SendAndWait(request); }
};

} // namespace kavo
