/*
 * Turns the server's start and end replies into what the screens need: whose team is whose, the
 * battle mode, and who won. The verdict joins three sources: the rows copied by
 * SetDataFromResponse, the cached END_GAME reply and the mode on the bus. They must all belong to
 * the same battle when GetResultBattle is called.
 */
#include "battle/records/BattleClientData.h"

#include "battle/services/EndGameServerService.h"
#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "net/services/NetworkService.h"

namespace kavo {

BattleClientData BattleClientData::ConvertFormStartGameResponse(const StartGameResponse& reply) {
    // A player missing from the reply becomes an empty record instead of an error.
    const auto self =
        NetworkService::GetPlayerInfo(Owner::Self, reply.players).value_or(StartGameResponse::PlayerInfo());
    const auto opponent =
        NetworkService::GetPlayerInfo(Owner::Opponent, reply.players).value_or(StartGameResponse::PlayerInfo());
    return {.boss = {reply.boss.faction, reply.boss.healthInit},
            .selfData = {self.id, self.selectedHeros},
            .opponentData = {opponent.id, opponent.selectedHeros},
            .battleMode = opponent.id.contains(ID_BOSS_SIGNAL) ? BattleMode::PvE : BattleMode::PvP};
}

EndGameResponse::PlayerInfo EndGameClientData::GetSelfInfo() const {
    const auto found = std::ranges::find(players, LoggedInId(), &EndGameResponse::PlayerInfo::playerId);
    // value(0) gives a default row when the list is empty, so this never throws.
    return found != players.end() ? *found : players.value(0);
}

EndGameResponse::PlayerInfo EndGameClientData::GetOpponentInfo() const {
    const QString self = LoggedInId();
    const auto found =
        std::ranges::find_if(players, [&](const EndGameResponse::PlayerInfo& row) { return row.playerId != self; });
    if (found == players.end()) {
        throw std::logic_error("Opponent not found in result battle (Client)");
    }
    return *found;
}

BattleMode EndGameClientData::GetBattleMode() {
    return Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::PvE);
}

EndGameResponse::PlayerInfo EndGameClientData::GetVictoryPlayerInfo() const {
    const EndGameResponse::PlayerInfo first = players.value(0);
    const EndGameResponse::PlayerInfo second = players.value(1);
    if (first.totalAtkDamage == second.totalAtkDamage) {
        return {};
    }
    if (GetBattleMode() == BattleMode::PvP) {
        // Score decides in PvP, damage in PvE: damage 100 and 90 with scores 30 and 40 makes the
        // second row win in PvP and the first in PvE.
        return first.TotalScore() > second.TotalScore() ? first : second;
    }
    return first.totalAtkDamage > second.totalAtkDamage ? first : second;
}

ResultBattle EndGameClientData::GetResultBattle() const {
    // A refused result is nobody's victory; an opponent who leaves concedes.
    if (EndGameServerService::Response().IsError()) {
        return ResultBattle::Lose;
    }
    if (EndGameServerService::Data().IsOpinionQuitPvp()) {
        return ResultBattle::Victory;
    }
    const bool isWon = GetVictoryPlayerInfo().playerId == LoggedInId();
    if (GetBattleMode() == BattleMode::PvP) {
        return isWon ? ResultBattle::Victory : ResultBattle::Lose;
    }
    // In PvE the boss must fall before the players are compared: with equal damage it is a Draw if
    // the boss died and Lose if not.
    if (!EndGameServerService::Data().IsBossDie()) {
        return ResultBattle::Lose;
    }
    if (players.value(0).totalAtkDamage == players.value(1).totalAtkDamage) {
        return ResultBattle::Draw;
    }
    return isWon ? ResultBattle::Victory : ResultBattle::Lose;
}

} // namespace kavo
