/*
 * Gives the token notices their balance, and follows a good withdrawal notice with a request to
 * the withdraw check service.
 */
#include "wallet/tokens/TokenNotices.h"

#include "engine/core/Saturate.h"
#include "net/services/NetworkService.h"
#include "wallet/bridge/WithdrawCheckService.h"

namespace kavo {

int TokenHasChangedResponse::NewBalance() const {
    // Without pbrToken the held balance is returned, so writing it back changes nothing.
    return pbrToken ? Saturate<int>(*pbrToken) : NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
}

void WithDrawTokenSuccessSererService::OnWithDrawSuccess() {
    WithdrawCheckService::WithdrawCheckRequest();
}

void WithDrawTokenSuccessSererService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        OnWithDrawSuccess();
    }
}

} // namespace kavo
