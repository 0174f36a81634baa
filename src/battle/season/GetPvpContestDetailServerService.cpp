/*
 * Keeps the season reply and derives ticket and prize figures from it. OnReply compares each good
 * reply's season index with the one remembered for the login, and resets the login's counters when
 * it changes. The static figures read the stored reply, and those in Pebran also need the game
 * configuration.
 */
#include "battle/season/GetPvpContestDetailServerService.h"

#include "core/player/PerLogin.h"
#include "engine/core/Saturate.h"
#include "login/account/LoginServerService.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {
namespace {

/// The season that the login's counters are about: the first one seen after the login, then each that follows.
struct CountedSeason {
    int seasonIndex = 0;
    bool firstUpdate = true;
};

} // namespace

void GetPvpContestDetailServerService::OnReply(Reply& reply) {
    CountedSeason& season = PerLogin<CountedSeason>();
    if (reply.IsError() || reply.data.seasonIndex == season.seasonIndex) {
        return;
    }
    season.seasonIndex = reply.data.seasonIndex;
    // With replies for seasons 7, 7 and 8, the first 7 is only remembered, the second returns
    // above, and 8 resets the counters.
    if (!std::exchange(season.firstUpdate, false)) {
        LoginServerService::NewSeasonSetUp();
    }
}

int GetPvpContestDetailServerService::GetTotalSpendPvpTicket(PvpSeasonType type) {
    if (LoadGameConfigServerService::Response().IsError()) {
        return 0;
    }
    // The reply holds no ticket count for Next, so that season yields 0.
    const int tickets = type == PvpSeasonType::Current ? Data().totalSpendPVPTicket
                        : type == PvpSeasonType::Last  ? Data().totalLastSpendPVPTicket
                                                       : 0;
    return SaturatingMultiply(GameConfig().pvp.ticket_price, tickets);
}

double GetPvpContestDetailServerService::GetTotalSeasonPvpMoneyReward(PvpSeasonType type) {
    // The product is taken in single precision and only then widened to double.
    return static_cast<float>(GetTotalSpendPvpTicket(type)) * MoneyPoolPercent;
}

int GetPvpContestDetailServerService::GetCurrentSeasonSpendPvpTicket(const QString& address) {
    return Data().GetPvpPlayerInfoByTopThisSeason(address).value_or(PvpPlayerInfo()).numberPVPSpendTicket;
}

KAVO_REGISTER(PvpSeasonType)

} // namespace kavo

#include "moc_GetPvpContestDetailServerService.cpp"
