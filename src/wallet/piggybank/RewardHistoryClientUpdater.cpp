/*
 * Turns the end of battles into changes of the piggy bank. A single battle is added on the client
 * from its end-game reply, while a skip of all battles asks the server for the whole list again.
 */
#include "wallet/piggybank/RewardHistoryClientUpdater.h"

#include "battle/BattleMode.h"
#include "battle/services/EndGameServerService.h"
#include "battle/skipall/SkipAllGameServerService.h"
#include "login/account/LoginServerService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

// No value means that the battle does not count here: its mode is unknown, it was PvP, or the
// reply is an error. A good reply without a row for the logged-in player gives 0 instead, which
// callers treat as a reward.
std::optional<int> RewardHistoryClientUpdater::LockedRewardOfBattle() {
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    if (!mode || *mode == BattleMode::PvP || EndGameServerService::Response().IsError()) {
        return std::nullopt;
    }
    const auto& rows = EndGameServerService::Data().player;
    const auto row =
        std::ranges::find(rows, LoginServerService::Response().data.id, &EndGameResponse::PlayerInfo::playerId);
    return row == rows.end() ? 0 : row->TotalToken();
}

void RewardHistoryClientUpdater::OnCreated() {
    Listen(EventName::Server::EndGame, [] {
        if (const auto reward = LockedRewardOfBattle()) {
            GetRewardHistoryAllServerService::AddAmountRewardToday(*reward);
        }
    });
    // The battles' rewards are many and the server has them all.
    Listen(EventName::Server::SkipAllGame, [] {
        if (!SkipAllGameServerService::Response().IsError()) {
            GetRewardHistoryAllServerService::SendRequest();
        }
    });
}

KAVO_REGISTER(RewardHistoryClientUpdater)

} // namespace kavo

#include "moc_RewardHistoryClientUpdater.cpp"
