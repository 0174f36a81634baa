/*
 * Answers questions about a finished battle from its result rows: who left, whether the boss fell,
 * and which chest a row earns. The boss's health and the main heroes come from the cached
 * START_GAME reply, so that must still be the one for this battle.
 */
#include "battle/records/EndGameResponse.h"

#include "battle/records/StartGameResponse.h"
#include "battle/services/StartGameServerService.h"
#include "engine/core/Saturate.h"

namespace kavo {

int EndGameResponse::PlayerInfo::TotalToken() const {
    return Saturate<int>(qint64(rewardPBRTokenOnDamage) + rewardPBRTokenOnLastHit);
}

HeroResponse EndGameResponse::PlayerInfo::MainHero() const {
    if (StartGameServerService::Response().IsError()) {
        return {};
    }
    return StartGameServerService::Data().GetMainHero(playerId).value_or(HeroResponse());
}

EndGameResponse::PlayerInfo EndGameResponse::GetSelfInfo() const {
    const auto found = std::ranges::find(player, LoggedInId(), &PlayerInfo::playerId);
    return found == player.end() ? PlayerInfo() : *found;
}

EndGameResponse::PlayerInfo EndGameResponse::GetOpponentInfo() const {
    const QString self = LoggedInId();
    const auto found = std::ranges::find_if(player, [&](const PlayerInfo& row) { return row.playerId != self; });
    return found == player.end() ? PlayerInfo() : *found;
}

bool EndGameResponse::IsOpinionQuitPvp() const {
    // Both tests are needed: a disconnect by the player himself has the same reason but his own
    // id.
    return GetSelfInfo().playerId != skipPlayerId && skipGameMode == PlayerDisconnect();
}

bool EndGameResponse::IsLargestScoreInBattle() const {
    return GetSelfInfo().TotalScore() > GetOpponentInfo().TotalScore();
}

bool EndGameResponse::IsBossDie() const {
    // Summed in 64 bits over all rows: hits of 600 and 400 fell a boss of 1000 health.
    qint64 damage = 0;
    for (const PlayerInfo& row : player) {
        damage += row.totalAtkDamage;
    }
    return damage >= StartGameServerService::Data().boss.healthInit;
}

QualityChest EndGameResponse::PvpChest(const PlayerInfo& row) const {
    if (IsOpinionQuitPvp() && row.playerId == skipPlayerId) {
        return QualityChest::None;
    }
    // The player who stayed gets Gold from a reward of 1 upwards, Silver at 0.
    return row.rewardPebran <= 0 ? QualityChest::Silver : QualityChest::Gold;
}

} // namespace kavo
