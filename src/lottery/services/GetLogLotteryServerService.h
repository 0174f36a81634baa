#pragma once

#include "lottery/services/AwaitedReplies.h"
#include "lottery/services/LotteryType.h"
#include "net/services/ServerService.h"

namespace kavo {

struct LogLotteryRequest {
    LotteryType type = LotteryType::JACKPOT;
    /// The player's own wins, or everybody's.
    bool isOwner = false;
    KAVO_JSON(type, isOwner)

    auto operator<=>(const LogLotteryRequest&) const = default;
};

/// One prize that was won.
struct LogLotteryResponse {
    qint64 rewardPbrToken = 0;
    /// Unix milliseconds.
    qint64 time = 0;
    qint64 luckyNumber = 0;
    QString address;
    LogLotteryType lotteryType = LogLotteryType::DAILY;
    KAVO_JSON(Key("rewardPBRToken", rewardPbrToken), time, luckyNumber, address, lotteryType)
};

/// The player's last good reply of each log.
struct LotteryLogs {
    std::map<LogLotteryRequest, MessageResponse<QList<LogLotteryResponse>>> logs;
};

/// Loads the four logs of winners, and keeps the last good reply of each.
class GetLogLotteryServerService
    : public ServerService<GetLogLotteryServerService, QList<LogLotteryResponse>, LotteryLogs,
                           AwaitsReplies<LogLotteryRequest, QList<LogLotteryResponse>>> {
public:
    GetLogLotteryServerService() : ServerService(EventName::Server::GetLogLottery) {}

    static Task<Reply> SendRequest(LotteryType type = LotteryType::JACKPOT, bool isOwner = false);

    /// Whether the last reply, of whichever log, was an error.
    static bool IsError() { return Response().IsError(); }
    static const Reply& AllJackpotResponse() { return Instance().ThisPlayer().logs[{LotteryType::JACKPOT, false}]; }
    static const Reply& AllDailyResponse() { return Instance().ThisPlayer().logs[{LotteryType::DAILY, false}]; }
    static const Reply& OwnerJackpotResponse() { return Instance().ThisPlayer().logs[{LotteryType::JACKPOT, true}]; }
    static const Reply& OwnerDailyResponse() { return Instance().ThisPlayer().logs[{LotteryType::DAILY, true}]; }

    /// Both are newest first; the second has the player's own wins of both draws.
    static QList<LogLotteryResponse> SortAllJackpot();
    static QList<LogLotteryResponse> SoftFullLogOwner();

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
