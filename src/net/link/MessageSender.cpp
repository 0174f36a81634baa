/*
 * Maps the command chosen in the scene to a send. The two arena commands without a record go out
 * as a bare id, while PvE goes through its own service.
 */
#include "net/link/MessageSender.h"

#include "battle/services/PlayServices.h"
#include "core/events/EventName.h"

#include <stdexcept>

namespace kavo {

void MessageSender::SendMessage() {
    switch (messageToScreen) {
    case MessageEnum::JoinArenaPvP:
        return SendMessageNoneResponse(EventName::Server::JoinArena);
    case MessageEnum::JoinArenaPvE:
        return PlayPveServerService::SendRequest();
    case MessageEnum::LeaveArena:
        return SendMessageNoneResponse(EventName::Server::LeaveArena);
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("messageToScreen names no command");
}

KAVO_REGISTER(MessageEnum, MessageSender, MessageButtonSender)

} // namespace kavo

#include "moc_MessageSender.cpp"
