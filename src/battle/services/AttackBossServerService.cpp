#include "battle/services/AttackBossServerService.h"

#include "net/link/ReplyWaits.h"

namespace kavo {

const DelayResponseCallbackConfig* AttackBossServerService::DelayResponse() {
    return Instance().delayResponseCallbackConfig;
}

void AttackBossServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        return;
    }
    _statistical.Add(reply.data.playerAttackBoss, reply.data.attackDamage);
    // A hit that comes after the next hand was dealt ends its own round, not the one in the player's hand.
    if (!IsOvertaken(reply.data)) {
        SendScreenRequests(screenHandler);
    }
    CalculateUserLoseStreak(reply.data);
}

bool AttackBossServerService::IsOvertaken(const AttackBossResponse& hit) {
    return hit.roundIndex != 0 && hit.roundIndex < ReplyWaits::RoundDealt();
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
