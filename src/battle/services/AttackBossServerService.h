#pragma once

#include "battle/records/BattleTallies.h"
#include "net/services/ServerService.h"

namespace kavo {

class DelayResponseCallbackConfig;

/// Takes each round's hit: it sums the damage of each team and follows who keeps losing.
class AttackBossServerService : public ServerService<AttackBossServerService, AttackBossResponse> {
public:
    AttackBossServerService() : ServerService(EventName::Server::AttackBoss) {}

    /// Null while no scene sets the delays.
    static const DelayResponseCallbackConfig* DelayResponse();
    static int GetTotalDamage(Owner owner) { return Instance()._statistical.GetDamage(owner); }
    static void ResetDamageStatistical() { Instance()._statistical.Reset(); }
    static void ReCalculateUserLoseStreak() { Instance()._loseStreak.Reset(); }
    static const PlayerLoseStreakInfo& LoseStreak() { return Instance()._loseStreak; }

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;
    void CalculateUserLoseStreak(const AttackBossResponse& round);

    AttackBossStatistical _statistical;
    PlayerLoseStreakInfo _loseStreak;
};

} // namespace kavo
