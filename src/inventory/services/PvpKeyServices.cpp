#include "inventory/services/PvpKeyServices.h"

#include "engine/core/Saturate.h"
#include "login/account/LoginServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

int ConvertPvpKeyToRewardServerService::Total(bool ofPebran) {
    qint64 sum = 0;
    for (const OpenPvpChestResponse& row : Data()) {
        sum += (row.type == 0) == ofPebran ? row.amount : 0;
    }
    return Response().IsError() ? 0 : Saturate<int>(sum);
}

void OpenPvpBoxRewardEarnKeyServerService::SendRequest(int numberPVPKey) {
    if (SendAndWait(NumberPvpKey{numberPVPKey})) {
        Instance().ThisPlayer().keys.Add(numberPVPKey);
    }
}

void OpenPvpBoxRewardEarnKeyServerService::OnReply(Reply& reply) {
    ++replies;
    const std::optional<int> keys = ThisPlayer().keys.Take();
    ThisPlayer().asked = keys.value_or(0);
    // The key count would otherwise read as before until the next login. A chest is a row of the reply: a server
    // that opened fewer than were asked for spent only the keys of those it opened.
    if (keys && !reply.IsError()) {
        int& held = LoginServerService::Response().data.numberPVPKey;
        held = std::max(held - Saturate<int>(reply.data.size()), 0);
    }
}

void OpenPvpBoxRewardEarnKeyServerService::ForgetPlayer() {
    // The emptied reply is another one: a panel that paid rows of the forgotten reply must not read them again.
    ++replies;
}

void ConvertPvpKeyToRewardServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        NetworkService::PlayerInfo().inventory.AddMoney(MoneyType::Pebran, TotalPebran());
        LoginServerService::Response().data.numberPVPKey = 0;
    }
}

} // namespace kavo
