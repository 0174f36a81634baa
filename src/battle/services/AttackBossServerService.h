#pragma once

#include "battle/records/BattleTallies.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Takes each round's hit: it sums the damage of each team and follows who keeps losing.
class AttackBossServerService : public ServerService<AttackBossServerService, AttackBossResponse> {
public:
    AttackBossServerService() : ServerService(EventName::Server::AttackBoss) {}

    /// The scene's, like the delays.
    QPointer<const AttackBossScreenHandler> screenHandler;
    QPointer<const DelayResponseCallbackConfig> delayResponseCallbackConfig;

    /// Null while no scene sets the delays.
    static const DelayResponseCallbackConfig* DelayResponse();
    static int GetTotalDamage(Owner owner) { return Instance()._statistical.GetDamage(owner); }
    static void ResetDamageStatistical() { Instance()._statistical.Reset(); }
    static void ReCalculateUserLoseStreak() { Instance()._loseStreak.Reset(); }
    static const PlayerLoseStreakInfo& LoseStreak() { return Instance()._loseStreak; }
    /// Whether the hand of a later round has been dealt already.
    static bool IsOvertaken(const AttackBossResponse& hit);

private:
    void OnReply(Reply& reply) override;
    void ForgetPlayer() override;
    void CalculateUserLoseStreak(const AttackBossResponse& round);

    AttackBossStatistical _statistical;
    PlayerLoseStreakInfo _loseStreak;
};

} // namespace kavo
