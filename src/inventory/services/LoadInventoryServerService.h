#pragma once

#include "inventory/services/InventoryResponse.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Loads the inventory.
class LoadInventoryServerService : public ServerService<LoadInventoryServerService, InventoryResponse> {
public:
    LoadInventoryServerService() : ServerService(EventName::Server::LoadInventory) {}

    static void SendRequest() { Send(); }
    /// The load of a tab of the bag, or the reload after an action in it, which the player waits for.
    static void SendRequestAndWait() { SendAndWait(); }
};

} // namespace kavo
