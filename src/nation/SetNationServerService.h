#pragma once

#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The data of "SET_NATION".
struct NationRequest {
    QString nationCode;
    KAVO_JSON(nationCode)
};

/// Changes the player's nation, and tells in a toast how that went.
class SetNationServerService : public ServerService<SetNationServerService, QString> {
public:
    SetNationServerService() : ServerService(EventName::Server::SetNation) {}

    static void SendRequest(const NationRequest& request);

private:
    void OnReply(Reply& reply) override;

    SentRequests<QString> _nationCodes{APIName()};
};

} // namespace kavo
