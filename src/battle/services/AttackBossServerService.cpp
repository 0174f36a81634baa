#include "battle/services/AttackBossServerService.h"

namespace kavo {

const DelayResponseCallbackConfig* AttackBossServerService::DelayResponse() {
    return Instance().delayResponseCallbackConfig;
}

void AttackBossServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        return;
    }
    _statistical.Add(reply.data.playerAttackBoss, reply.data.attackDamage);
    SendScreenRequests(screenHandler);
    CalculateUserLoseStreak(reply.data);
}

void AttackBossServerService::ForgetPlayer() {
    _statistical.Reset();
    _loseStreak.Reset();
}

void AttackBossServerService::CalculateUserLoseStreak(const AttackBossResponse& round) {
    _loseStreak.Follow(round);
    Bus::Emit(EventName::PlayerEvent::LoseTurnBattle, _loseStreak);
}

} // namespace kavo
