#include "battle/season/GetPvpContestDetailServerService.h"

#include "engine/core/Saturate.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

void GetPvpContestDetailServerService::OnReply(Reply& reply) {
    if (reply.IsError() || reply.data.seasonIndex == _seasonIndex) {
        return;
    }
    _seasonIndex = reply.data.seasonIndex;
    // The first season that a run sees is the one that the login's counters belong to.
    if (!std::exchange(_firstUpdate, false)) {
        LoginServerService::NewSeasonSetUp();
    }
}

int GetPvpContestDetailServerService::GetTotalSpendPvpTicket(PvpSeasonType type) {
    if (LoadGameConfigServerService::Response().IsError()) {
        return 0;
    }
    const int tickets = type == PvpSeasonType::Current ? Data().totalSpendPVPTicket
                        : type == PvpSeasonType::Last  ? Data().totalLastSpendPVPTicket
                                                       : 0;
    return SaturatingMultiply(GameConfig().pvp.ticket_price, tickets);
}

double GetPvpContestDetailServerService::GetTotalSeasonPvpMoneyReward(PvpSeasonType type) {
    return static_cast<float>(GetTotalSpendPvpTicket(type)) * MoneyPoolPercent;
}

int GetPvpContestDetailServerService::GetCurrentSeasonSpendPvpTicket(const QString& address) {
    return Data().GetPvpPlayerInfoByTopThisSeason(address).value_or(PvpPlayerInfo()).numberPVPSpendTicket;
}

KAVO_REGISTER(PvpSeasonType)

} // namespace kavo

#include "moc_GetPvpContestDetailServerService.cpp"
