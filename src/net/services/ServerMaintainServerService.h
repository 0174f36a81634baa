#pragma once

#include "net/services/ServerService.h"

namespace kavo {

struct ServerInfoResponse {
    QString content;
    KAVO_JSON(content)
};

/// The scene's screen of the downtime.
struct MaintainScreen {
    UIRequest maintainScreenRequest{UIAction::Open, UIId::MaintainPopup, true};
};

/// Opens the maintenance screen when the server announces its downtime.
class ServerMaintainServerService
    : public ServerService<ServerMaintainServerService, ServerInfoResponse, NoPlayerState, MaintainScreen> {
public:
    ServerMaintainServerService() : ServerService(EventName::Server::Info) {}

private:
    void OnReply(Reply&) override { maintainScreenRequest.SendRequest(); }
    bool OutlivesPlayer() const override { return true; }
};

} // namespace kavo
