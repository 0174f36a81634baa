/*
 * Compares the reachability of the server's address with that of the frame before, and emits the
 * two disconnect events once per loss.
 */
#include "net/link/DisconnectHandler.h"

#include "core/events/EventName.h"
#include "engine/net/Reachability.h"
#include "net/link/WebSocketController.h"

namespace kavo {

void DisconnectHandler::OnCreated() {
    _server = WebSocketController::Url();
    _lastNetworkReachability = Reachability::Of(_server);
    Each(FramePhase::Frame, &DisconnectHandler::Watch);
}

void DisconnectHandler::Watch() {
    const NetworkReachability now = Reachability::Of(_server);
    // The exchange stands first so that every reading is stored, a return of the network included;
    // otherwise a second loss would go unnoticed.
    if (now != std::exchange(_lastNetworkReachability, now) && now == NetworkReachability::NotReachable) {
        Bus::Emit(EventName::Server::ConnectStatus, ConnectStatus::Disconnect);
        Bus::Emit(EventName::Server::Disconnect);
    }
}

KAVO_REGISTER(DisconnectHandler)

} // namespace kavo

#include "moc_DisconnectHandler.cpp"
