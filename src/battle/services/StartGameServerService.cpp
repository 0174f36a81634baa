/*
 * Prepares the client for a battle when the start reply comes: it clears the last battle's damage
 * and streak, numbers the heroes, books a PvP stake and stores the teams before the scene's
 * requests go out. An error reply only ends the wait.
 */
#include "battle/services/StartGameServerService.h"

#include "battle/services/AttackBossServerService.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

BattleMode StartGameServerService::BattleModeCurrent() {
    return Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::PvE);
}

void StartGameServerService::OnReply(Reply& reply) {
    EndWait();
    if (reply.IsError()) {
        return;
    }
    AttackBossServerService::ResetDamageStatistical();
    // The streak of the battle before says nothing about this one.
    AttackBossServerService::ReCalculateUserLoseStreak();
    // Changes the reply in place, so it must come before SetUpBattleClientData converts that same
    // reply.
    ChangeSelectIndex(reply.data);
    CalculateMaterial();
    SetUpBattleClientData(reply.data);
    SendScreenRequests(screenHandler);
}

void StartGameServerService::ChangeSelectIndex(StartGameResponse& data) {
    for (StartGameResponse::PlayerInfo& player : data.players) {
        for (qsizetype slot = 0; slot < player.selectedHeros.size(); ++slot) {
            // Slots count from 0 but the index from 1, so three heroes get 1, 2 and 3.
            player.selectedHeros[slot].selectedIndex = static_cast<int>(slot) + 1;
        }
    }
}

void StartGameServerService::CalculateMaterial() {
    if (BattleModeCurrent() != BattleMode::PvP) {
        return;
    }
    // The room's value is its price: room 5 takes 5 tickets, room 0 none, though both count as a
    // game.
    const int stake = Bus::DataOr(EventName::Client::Battle::PvpRoom, 0);
    if (stake > 0) {
        NetworkService::PlayerInfo().inventory.SubMoney(MoneyType::PvpTicket, stake);
    }
    LoginServerService::AddPvpGame(1);
    LoginServerService::AddPvpContestSpendTicket(stake);
}

void StartGameServerService::SetUpBattleClientData(const StartGameResponse& data) {
    ThisPlayer() = BattleClientData::ConvertFormStartGameResponse(data);
}

} // namespace kavo
