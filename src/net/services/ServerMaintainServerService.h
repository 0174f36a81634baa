#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct ServerInfoResponse {
    QString content;
    KAVO_JSON(content)
};

/// Opens the maintenance screen when the server announces its downtime.
class ServerMaintainServerService : public ServerService<ServerMaintainServerService, ServerInfoResponse> {
public:
    ServerMaintainServerService() : ServerService(EventName::Server::Info) {}

    UIRequest maintainScreenRequest{UIAction::Open, UIId::MaintainPopup, true};

private:
    void OnReply(Reply&) override { maintainScreenRequest.SendRequest(); }
    bool OutlivesPlayer() const override { return true; }
};

} // namespace kavo
