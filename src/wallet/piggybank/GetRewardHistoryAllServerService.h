#pragma once

#include "net/services/ServerService.h"

namespace kavo {

/// The locked rewards of one day. Both dates are written "dd-MM-yyyy".
struct RewardHistoryByDateResponse {
    /// Also the key by which the server knows the day.
    QString date;
    float amount = 0;
    bool isClaimed = false;
    QString allowedClaimDate;
    KAVO_JSON(date, amount, isClaimed, allowedClaimDate)
};

/// The player's piggy-bank totals. A float holds whole tokens exactly only up to some sixteen million.
struct PiggyBankTotals {
    double claimed = 0;
    double blocked = 0;
};

/// Loads the piggy bank, and keeps its totals and its unclaimed days, oldest first.
class GetRewardHistoryAllServerService
    : public ServerService<GetRewardHistoryAllServerService, QList<RewardHistoryByDateResponse>, PiggyBankTotals> {
public:
    GetRewardHistoryAllServerService() : ServerService(GetEventName()) {}

    static const QString& GetEventName() { return EventName::Server::GetRewardHistoryAll; }
    static void SendRequest() { SendAndWait(); }

    static const QList<RewardHistoryByDateResponse>& RewardHistoryByDateResponses() { return Response().data; }
    static double TotalClaimed() { return Instance().ThisPlayer().claimed; }
    static double TotalBlocked() { return Instance().ThisPlayer().blocked; }
    static bool IsAnyCanClaim();
    /// The key of the day on which a reward won now is locked.
    static QString TodayKey();

    /// Shows a reward until the next load brings it. Does nothing while no list is kept.
    static void AddAmountRewardToday(int amount);
    static void SortHistory();

private:
    static constexpr int LockDays = 5;

    void OnReply(Reply& reply) override;
};

} // namespace kavo
