#pragma once

#include "battle/records/BattleTallies.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The player's damage of the battle and who keeps losing in it.
struct BattleTallies {
    AttackBossStatistical statistical;
    PlayerLoseStreakInfo loseStreak;
};

/// The scene's, like the delays.
struct AttackBossScene {
    QPointer<const AttackBossScreenHandler> screenHandler;
    QPointer<const DelayResponseCallbackConfig> delayResponseCallbackConfig;
};

/// Takes each round's hit: it sums the damage of each team and follows who keeps losing.
class AttackBossServerService
    : public ServerService<AttackBossServerService, AttackBossResponse, BattleTallies, AttackBossScene> {
public:
    AttackBossServerService() : ServerService(EventName::Server::AttackBoss) {}

    /// Null while no scene sets the delays.
    static const DelayResponseCallbackConfig* DelayResponse();
    static int GetTotalDamage(Owner owner) { return Instance().ThisPlayer().statistical.GetDamage(owner); }
    static void ResetDamageStatistical() { Instance().ThisPlayer().statistical.Reset(); }
    static void ReCalculateUserLoseStreak() { Instance().ThisPlayer().loseStreak.Reset(); }
    static const PlayerLoseStreakInfo& LoseStreak() { return Instance().ThisPlayer().loseStreak; }
    /// Whether the hand of a later round has been dealt already.
    static bool IsOvertaken(const AttackBossResponse& hit);

private:
    void OnReply(Reply& reply) override;
    void CalculateUserLoseStreak(const AttackBossResponse& round);
};

} // namespace kavo
