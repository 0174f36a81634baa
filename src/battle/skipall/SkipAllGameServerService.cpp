/*
 * Settles the answer to skipping all PvE battles. A refusal goes to the scene's handler, which
 * picks a popup by the error text; a success credits tickets and VeKo summed over the rows, then
 * sends the success request. Without a handler the credit is still made.
 */
#include "battle/skipall/SkipAllGameServerService.h"

#include "engine/core/Saturate.h"
#include "net/services/NetworkService.h"

namespace kavo {
void SkipAllGameScreenHandler::componentComplete() {
    SceneData::componentComplete();
    SkipAllGameServerService::Instance().screenHandler = this;
}

void SkipAllGameScreenHandler::OnError(const QString& error) const {
    if (IsNotSelectHeroError(error)) {
        onNotSelectHeroRequest->SendRequest();
        return;
    }
    InfoPopupData2 info;
    if (IsNotEnoughEnergyError(error)) {
        // The preset fills the popup first, since the server's text then replaces its content.
        info = notEnoughEnergyPopupInfo->Data();
    }
    info.content = error;
    openInfoPopupRequest->SendWith(info);
}

int SkipAllGameServerService::GetTotalTokenReward(MoneyType type) {
    if (Response().IsError()) {
        return 0;
    }
    // Summed in 64 bits and narrowed once at the end: two rows of 2,000,000,000 make
    // 4,000,000,000, which returns as 2,147,483,647.
    qint64 sum = 0;
    for (const SkipAllGameResponse& row : Data()) {
        sum += type == MoneyType::Pebran      ? row.rewardPebranToken
               : type == MoneyType::VeKo      ? row.rewardVeKoToken
               : type == MoneyType::PvpTicket ? row.rewardNumberPvpTicket
                                              : 0;
    }
    return Saturate<int>(sum);
}

void SkipAllGameServerService::OnReply(Reply& reply) {
    if (reply.IsError()) {
        if (screenHandler) {
            screenHandler->OnError(reply.error);
        }
        return;
    }
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    // Balances change before OnSuccess, so a screen that it opens reads the new ones.
    balances.AddMoney(MoneyType::PvpTicket, GetTotalTokenReward(MoneyType::PvpTicket));
    balances.AddMoney(MoneyType::VeKo, GetTotalTokenReward(MoneyType::VeKo));
    if (screenHandler) {
        screenHandler->OnSuccess();
    }
}

KAVO_REGISTER(SkipAllGameScreenHandler)

} // namespace kavo

#include "moc_SkipAllGameServerService.cpp"
