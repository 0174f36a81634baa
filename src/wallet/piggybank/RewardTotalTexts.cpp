/*
 * Fills a label with a total from the reward history service, once on enabling and again at each
 * of the service's events; a subclass supplies the label and the number.
 */
#include "wallet/piggybank/RewardTotalTexts.h"

#include "engine/text/Format.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

void RewardTotalText::OnEnabled() {
    Refresh();
    ListenWhileEnabled(GetRewardHistoryAllServerService::GetEventName(), &RewardTotalText::Refresh);
}

void RewardTotalText::Refresh() {
    // A response in error leaves the label with the text it had.
    if (!GetRewardHistoryAllServerService::Response().IsError()) {
        Text().SetText(Format("{0:N0}", Total()));
    }
}

double TotalClaimedRewardText::Total() const {
    return GetRewardHistoryAllServerService::TotalClaimed();
}

double TotalBlockedRewardText::Total() const {
    return GetRewardHistoryAllServerService::TotalBlocked();
}

KAVO_REGISTER(RewardTotalText, TotalClaimedRewardText, TotalBlockedRewardText)

} // namespace kavo

#include "moc_RewardTotalTexts.cpp"
