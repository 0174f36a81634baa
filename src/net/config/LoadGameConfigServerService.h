#pragma once

#include "net/config/LoadGameConfigResponse.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Asks for the game configuration after a login, and keeps it.
class LoadGameConfigServerService : public ServerService<LoadGameConfigServerService, LoadGameConfigResponse> {
public:
    LoadGameConfigServerService();

    static void SendRequest() { Send(); }

    /// Null before a reply with data.
    static const LoadGameConfigResponse* ResponseData() { return Response().hasData ? &Response().data : nullptr; }
    /// Without a configuration it is more than anyone holds.
    static int GetPvpTicketRequire();
    static qint64 GetTokenRewardAtHeroStar(int star);

private:
    bool OutlivesPlayer() const override { return true; }
};

/// The game configuration; every section is empty until it has been loaded.
const LoadGameConfigResponse& GameConfig();

} // namespace kavo
