#include "battle/services/InGameServices.h"

namespace kavo {

void StartPhaseServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        SendScreenRequests(screenHandler);
    }
}

void StartRoundServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        SendScreenRequests(screenHandler);
    }
}

void SelectCardServerService::OnReply(Reply& reply) {
    EndWait();
    if (!reply.IsError()) {
        SendScreenRequests(screenHandler);
    }
}

} // namespace kavo
