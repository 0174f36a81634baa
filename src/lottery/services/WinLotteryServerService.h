#pragma once

#include "net/services/ServerService.h"
#include "wallet/piggybank/GetRewardHistoryAllServerService.h"

namespace kavo {

struct WinLotteryResponse {
    qint64 luckyNumber = 0;
    /// "DAILY" or "JACKPOT".
    QString type;
    qint64 rewardPbrToken = 0;
    int winOrder = 0;
    KAVO_JSON(luckyNumber, type, Key("rewardPBRToken", rewardPbrToken), winOrder)
};

/// Keeps the notice of a win. The prize goes into the piggy bank, which is therefore loaded again.
class WinLotteryServerService : public ServerService<WinLotteryServerService, WinLotteryResponse> {
public:
    WinLotteryServerService() : ServerService(EventName::Server::WinLottery) {}

    static inline const QString NoTicket = "A win that names no ticket";

private:
    void OnReply(Reply& reply) override {
        // A ticket is a hero's id: a notice without one tells of no win that the player can be shown.
        if (!reply.IsError() && reply.data.luckyNumber <= 0) {
            reply.error = NoTicket;
        }
        GetRewardHistoryAllServerService::SendRequest();
    }
};

} // namespace kavo
