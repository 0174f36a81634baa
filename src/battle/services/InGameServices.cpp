#include "battle/services/InGameServices.h"

namespace kavo {

void StartPhaseServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        SendScreenRequests(screenHandler);
    }
}

void StartRoundServerService::OnReply(Reply& reply) {
    // A card of the round before that is still unanswered would close the new hand when its answer came.
    ReplyWaits::Abandon(EventName::Server::SelectCard);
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
