#pragma once

#include "battle/season/PvpContestDetailResponse.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Which season's ticket pool a figure is about.
KAVO_ENUM(PvpSeasonType, Last = 0, Current = 1, Next = 2)

/// Asks how the PvP season stands, keeps the answer, and starts the player's counters afresh when a new season begins.
class GetPvpContestDetailServerService
    : public ServerService<GetPvpContestDetailServerService, PvpContestDetailResponse> {
public:
    /// The share of the season's ticket value that makes its prize pool.
    static constexpr float MoneyPoolPercent = 0.05F;

    GetPvpContestDetailServerService() : ServerService(EventName::Server::GetPvpContestDetail) {}

    static void SendRequest() { Send(); }
    /// For a page that shows the season, which the player waits for.
    static void SendRequestAndWait() { SendAndWait(); }
    static const PvpContestDetailResponse& Data() { return Response().data; }

    /// The Pebran value of the tickets spent in a season; 0 without a configuration.
    static int GetTotalSpendPvpTicket(PvpSeasonType type);
    /// The season's prize pool in Pebran.
    static double GetTotalSeasonPvpMoneyReward(PvpSeasonType type);
    static int GetCurrentSeasonSpendPvpTicket(const QString& address);

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
