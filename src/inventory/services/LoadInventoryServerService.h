#pragma once

#include "inventory/services/InventoryResponse.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Loads the inventory.
class LoadInventoryServerService : public ServerService<LoadInventoryServerService, InventoryResponse> {
public:
    LoadInventoryServerService() : ServerService(EventName::Server::LoadInventory) {}

    static void SendRequest() { Send(); }
    /// The reload after an action in the bag, whose outcome the player waits to be told.
    static void SendRequestAndWait() { SendAndWait(); }
};

} // namespace kavo
