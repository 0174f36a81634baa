/*
 * Keeps the Pebran balance in step with two server events: a token notice replaces it and a
 * claimed reward is added to it, while error replies change nothing.
 */
#include "core/player/PEBRANToken.h"

#include "wallet/piggybank/RewardDayServices.h"
#include "wallet/tokens/TokenNotices.h"

namespace kavo {

PEBRANToken::PEBRANToken() : Money(MoneyType::Pebran) {
    Bus::Subscribe(EventName::Server::TokenHasChanged, &_listener, [this] {
        if (const auto& notice = TokenHasChangedServerService::Response(); !notice.IsError()) {
            // Without a `pbrToken` the present balance is set again, which is silent.
            Set(notice.data.pbrToken.value_or(Get()));
        }
    });
    Bus::Subscribe(EventName::Server::ClaimRewardByDate, &_listener, [this] {
        if (const auto& claim = ClaimRewardByDateServerService::Response(); !claim.IsError()) {
            Add(claim.data);
        }
    });
}

} // namespace kavo
