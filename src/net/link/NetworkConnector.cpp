/*
 * Connects once, after the delay; the controller is looked up only when that has passed.
 */
#include "net/link/NetworkConnector.h"

#include "net/link/WebSocketController.h"

namespace kavo {

void NetworkConnector::OnStarted() {
    After(delay, [] { WebSocketController::Instance()->Connect(); });
}

KAVO_REGISTER(NetworkConnector)

} // namespace kavo

#include "moc_NetworkConnector.cpp"
