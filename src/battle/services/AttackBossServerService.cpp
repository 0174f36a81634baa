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
    ThisPlayer().statistical.Add(reply.data.playerAttackBoss, reply.data.attackDamage);
    // A hit that comes after the next hand was dealt ends its own round, not the one in the player's hand.
    if (!IsOvertaken(reply.data)) {
        SendScreenRequests(screenHandler);
    }
    CalculateUserLoseStreak(reply.data);
}

bool AttackBossServerService::IsOvertaken(const AttackBossResponse& hit) {
    return hit.roundIndex != 0 && hit.roundIndex < ReplyWaits::RoundDealt();
}

void AttackBossServerService::CalculateUserLoseStreak(const AttackBossResponse& round) {
    ThisPlayer().loseStreak.Follow(round);
    Bus::Emit(EventName::PlayerEvent::LoseTurnBattle, ThisPlayer().loseStreak);
}

} // namespace kavo
