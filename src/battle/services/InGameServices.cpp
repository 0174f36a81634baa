#include "battle/services/InGameServices.h"

#include "battle/services/BattleScreenHandlers.h"

namespace kavo {

void StartPhaseServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        BattleServicesConfig::Send(&BattleServicesConfig::startPhase);
    }
}

void StartRoundServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        BattleServicesConfig::Send(&BattleServicesConfig::startRound);
    }
}

void SelectCardServerService::OnReply(Reply& reply) {
    EndWait();
    if (!reply.IsError()) {
        BattleServicesConfig::Send(&BattleServicesConfig::selectCard);
    }
}

} // namespace kavo
