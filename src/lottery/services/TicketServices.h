#pragma once

#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"
#include "wallet/tokens/ITokenHasChangedService.h"

namespace kavo {

/// A ticket's number is the id of one of the player's heroes.
struct BuyLotteryTicketRequest {
    QList<qint64> heroIds;
    KAVO_JSON(heroIds)
};

/// The player's purchases on their way, and the size of the last one that the server granted.
struct LotteryTicketsBought {
    explicit LotteryTicketsBought(const QString& command) : ticketCounts(command) {}

    SentRequests<qsizetype> ticketCounts;
    qsizetype lastBoughtTicketCount = 0;
};

/// Buys tickets for the present cycle.
class BuyLotteryTicketServerService
    : public ServerService<BuyLotteryTicketServerService, QString, LotteryTicketsBought, ITokenHasChangedService> {
public:
    BuyLotteryTicketServerService() : ServerService(EventName::Server::BuyLotteryTicket) {}

    static void SendRequest(const BuyLotteryTicketRequest& request);
    int GetNewPebran() const override;

private:
    void OnReply(Reply& reply) override;
};

/// One of the player's tickets.
struct GetMyLotteryTicketTodayResponse {
    QString owner;
    qint64 luckyNumber = 0;
    QString updatedTime;
    int winOrder = 0;
    KAVO_JSON(owner, luckyNumber, updatedTime, winOrder)
};

/// Loads the player's tickets of the present cycle.
class GetMyLotteryTicketTodayServerService
    : public ServerService<GetMyLotteryTicketTodayServerService, QList<GetMyLotteryTicketTodayResponse>> {
public:
    GetMyLotteryTicketTodayServerService() : ServerService(EventName::Server::GetMyCurrentLotteryTicket) {}

    static void SendRequest() { Send(); }
    /// Empty after a refusal.
    static QList<qint64> GetLuckyNumbers();
};

struct CheckExistLotteryLuckyNumberTodayRequest {
    QList<qint64> heroIds;
    KAVO_JSON(heroIds)
};

/// Asks which of some hero ids already stand as tickets in the present cycle.
class CheckExistLotteryLuckyNumberTodayServerService
    : public ServerService<CheckExistLotteryLuckyNumberTodayServerService, QList<qint64>> {
public:
    CheckExistLotteryLuckyNumberTodayServerService()
        : ServerService(EventName::Server::CheckExistCurrentLotteryLuckyNumber) {}

    static void SendRequest(const CheckExistLotteryLuckyNumberTodayRequest& request) { Send(request); }
};

} // namespace kavo
