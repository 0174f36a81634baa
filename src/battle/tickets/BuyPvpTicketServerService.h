#pragma once

#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

struct BuyPvpTicketRequest {
    int numberPVPTicket = 0;
    KAVO_JSON(numberPVPTicket)
};

/// Buys PvP tickets with Pebran, and books both balances once the server agrees.
class BuyPvpTicketServerService : public ServerService<BuyPvpTicketServerService, QString> {
public:
    BuyPvpTicketServerService() : ServerService(EventName::Server::BuyPvpTicket) {}

    static void SendRequest(const BuyPvpTicketRequest& request);

    /// The quantity that the player has typed; 0 before any.
    static int GetTicketBuy();
    /// Pebran per ticket; 0 without a configuration.
    static int GetTicketPrice();
    /// In 64 bits, so that no quantity turns the cost negative.
    static qint64 GetPebranCost() { return qint64{GetTicketBuy()} * GetTicketPrice(); }

private:
    void OnReply(Reply& reply) override;

    SentRequests<int> _quantities{APIName()};
};

} // namespace kavo
