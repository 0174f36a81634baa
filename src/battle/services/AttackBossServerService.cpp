#include "battle/services/AttackBossServerService.h"

#include "battle/services/BattleScreenHandlers.h"

namespace kavo {

const DelayResponseCallbackConfig* AttackBossServerService::DelayResponse() {
    const BattleServicesConfig* config = BattleServicesConfig::Current();
    return config ? config->delayResponseCallbackConfig : nullptr;
}

void AttackBossServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        return;
    }
    _statistical.Add(reply.data.playerAttackBoss, reply.data.attackDamage);
    BattleServicesConfig::Send(&BattleServicesConfig::attackBoss);
    CalculateUserLoseStreak(reply.data);
}

void AttackBossServerService::ForgetPlayer() {
    ServerService::ForgetPlayer();
    _statistical.Reset();
    _loseStreak.Reset();
}

void AttackBossServerService::CalculateUserLoseStreak(const AttackBossResponse& round) {
    _loseStreak.Follow(round);
    Bus::Emit(EventName::PlayerEvent::LoseTurnBattle, _loseStreak);
}

} // namespace kavo
