#include "battle/services/EndGameServerService.h"

#include "battle/services/AttackBossServerService.h"
#include "battle/services/StartGameServerService.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

float EndGameServerService::DelayConfig() {
    return Instance().battleResultPopup;
}

const EndGameClientData& EndGameServerService::GetClientData() {
    EndGameClientData& data = Instance().ThisPlayer();
    data.SetDataFromResponse(Data());
    return data;
}

bool EndGameServerService::IsFreeRoom() {
    const auto room = Bus::Data<int>(EventName::Client::Battle::PvpRoom);
    return LoginServerService::IsLoggedIn() && room && *room == 0;
}

bool EndGameServerService::IsHasPvpTicket(Owner owner) {
    return !Response().IsError() && Data().GetPlayerInfo(owner).rewardNumberPVPTicket > 0;
}

bool EndGameServerService::IsGoldChest() {
    if (IsHasPvpTicket(Owner::Self) || Response().IsError()) {
        return false;
    }
    return Data().IsOpinionQuitPvp() || Data().IsLargestScoreInBattle();
}

bool EndGameServerService::IsSilverChest() {
    if (IsHasPvpTicket(Owner::Self) || Response().IsError()) {
        return false;
    }
    return !Data().IsLargestScoreInBattle();
}

void EndGameServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        return;
    }
    // The result of a battle has the player's own row; one without it tells of no battle that the player fought, and
    // is kept as refused, so that it neither pays nor ends the one that runs.
    const auto& rows = reply.data.player;
    if (std::ranges::find(rows, LoggedInId(), &EndGameResponse::PlayerInfo::playerId) == rows.end()) {
        reply.error = NotOwnResult;
        return;
    }
    UpdateMaterial(reply.data);
    SendScreenRequests(screenHandler);
}

void EndGameServerService::UpdateMaterial(const EndGameResponse& data) {
    Inventory& inventory = NetworkService::PlayerInfo().inventory;
    const EndGameResponse::PlayerInfo self = data.GetSelfInfo();
    if (self.rewardNumberPVPTicket > 0) {
        inventory.AddMoney(MoneyType::PvpTicket, self.rewardNumberPVPTicket);
    }
    // Free materials and season chests are PvP's alone, and a battle earns one chest at most.
    const bool isPvp = StartGameServerService::BattleModeCurrent() == BattleMode::PvP;
    if (isPvp && IsFreeRoom()) {
        LoginServerService::SubNumberReceivedFreeMaterial();
    }
    AttackBossServerService::ReCalculateUserLoseStreak();
    GetRewardHistoryAllServerService::SendRequest();
    if (isPvp) {
        LoginResponse& login = LoginServerService::Response().data;
        if (IsGoldChest() && !IsFreeRoom()) {
            ++login.numberPVPContestGoldChest;
        } else if (IsSilverChest()) {
            ++login.numberPVPContestSilverChest;
        }
    }
    if (self.rewardPebran > 0) {
        inventory.AddMoney(MoneyType::Pebran, self.rewardPebran);
    }
}

} // namespace kavo
