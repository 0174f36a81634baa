#include "net/routing/NetworkAPIConfig.h"

#include "login/account/LoginByPasswordServerService.h"
#include "net/services/GetLatestClientReleaseServerService.h"
#include "net/services/ServerMaintainServerService.h"

namespace kavo {

NetworkAPIConfig::NetworkAPIConfig() {
    services = {
        // Link and login
        &GetLatestClientReleaseServerService::Instance(), &ServerMaintainServerService::Instance(),
        &LoginByPasswordServerService::Instance(),

        // Heroes

        // Battles

        // PvP seasons

        // Inventory and chests

        // Lottery

        // Trees

        // Energy and nation

        // Wallet
    };
}

} // namespace kavo
