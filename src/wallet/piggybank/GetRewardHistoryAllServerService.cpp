/*
 * Keeps the piggy bank's days together with the sums of claimed and still locked rewards. Loaded
 * replies and rewards added on the client both go through SortHistory, so the list and the locked
 * sum change together. Rewards added here are announced on the service's own event, and listeners
 * redraw as they do after a load.
 */
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

#include "engine/time/Clock.h"
#include "wallet/SortByDate.h"

namespace kavo {
namespace {

using Utils::DateTimeUtils::FranceFormatDate;

double SumOfDays(const QList<RewardHistoryByDateResponse>& days, bool isClaimed) {
    double sum = 0;
    for (const RewardHistoryByDateResponse& day : days) {
        sum += day.isClaimed == isClaimed ? day.amount : 0;
    }
    return sum;
}

} // namespace

void GetRewardHistoryAllServerService::OnReply(Reply& reply) {
    EndWait();
    if (!reply.IsError()) {
        // Must come before SortHistory, which drops the claimed days from the list; after it this
        // sum would be 0.
        ThisPlayer().claimed = SumOfDays(reply.data, true);
        SortHistory();
    }
}

void GetRewardHistoryAllServerService::SortHistory() {
    if (Response().IsError()) {
        return;
    }
    QList<RewardHistoryByDateResponse>& days = Response().data;
    days.removeIf([](const RewardHistoryByDateResponse& day) { return day.isClaimed; });
    SortByDate(days, &RewardHistoryByDateResponse::date, FranceFormatDate, std::less());
    Instance().ThisPlayer().blocked = SumOfDays(days, false);
}

bool GetRewardHistoryAllServerService::IsAnyCanClaim() {
    return std::ranges::any_of(RewardHistoryByDateResponses(), [](const RewardHistoryByDateResponse& day) {
        // A distance of 0 is a day that opens today, and a negative one has been open for a while.
        return Utils::DateTimeUtils::DistanceDayFromToday(day.allowedClaimDate, FranceFormatDate) <= 0;
    });
}

QString GetRewardHistoryAllServerService::TodayKey() {
    return FormatDate(Clock::UtcNow(), FranceFormatDate);
}

void GetRewardHistoryAllServerService::AddAmountRewardToday(int amount) {
    if (Response().IsError()) {
        return;
    }
    QList<RewardHistoryByDateResponse>& days = Response().data;
    auto today = std::ranges::find(days, TodayKey(), &RewardHistoryByDateResponse::date);
    if (today == days.end()) {
        // A reward won on 28-03-2024 UTC gets the claim date 02-04-2024.
        const QString claimDate = FormatDate(Clock::UtcNow().addDays(LockDays), FranceFormatDate);
        // The insertion may move the list's storage, so the iterator is taken anew from its
        // result.
        today = days.insert(days.end(), {.date = TodayKey(), .allowedClaimDate = claimDate});
    }
    today->amount += static_cast<float>(amount);
    SortHistory();
    Bus::Emit(GetEventName(), days);
}

} // namespace kavo
