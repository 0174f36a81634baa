#include "login/connection/ReconnectButton.h"

#include "core/events/EventName.h"
#include "net/link/WebSocketController.h"

namespace kavo {

void ReconnectButton::Reconnect() {
    WebSocketController::Instance()->Connect();
}

void ReconnectButtonText::OnEnabled() {
    text->SetText(defaultText);
    ListenWhileEnabled(EventName::Server::Stopped, [this] { text->SetText(failText); });
}

KAVO_REGISTER(ReconnectButton, ReconnectButtonText)

} // namespace kavo

#include "moc_ReconnectButton.cpp"
