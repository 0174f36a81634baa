#include "login/connection/ReconnectButton.h"

#include "core/events/EventName.h"
#include "net/link/WebSocketController.h"
#include "net/routing/ErrorCase.h"

namespace kavo {

void ReconnectButton::Reconnect() {
    WebSocketController::Instance()->Connect();
}

void ReconnectButtonText::OnEnabled() {
    text->SetText(defaultText);
    ListenWhileEnabled(EventName::Server::Stopped, [this] { text->SetText(failText); });
}

void DisconnectReasonText::OnCreated() {
    text->SetText(unreachableText);
    Listen(EventName::Server::GetErrorCaseEventName(ErrorCase::SomeOneLoginSameAddress),
           [this] { text->SetText(replacedText); });
}

KAVO_REGISTER(ReconnectButton, ReconnectButtonText, DisconnectReasonText)

} // namespace kavo

#include "moc_ReconnectButton.cpp"
