#pragma once

#include "net/services/ServerService.h"

namespace kavo {

/// One movement over the bridge.
struct TransactionHistoryResponse {
    QString createdTime;
    QString id;
    /// Names a `BridgeType`, as in "WITH_DRAW".
    QString type;
    QString quantity;
    /// A `BridgeTransactionStatus`.
    int status = 0;
    KAVO_JSON(createdTime, id, type, quantity, status)
};

/// Loads the player's deposits and withdrawals, and keeps them newest first.
class GetTransactionHistoryServerService
    : public ServerService<GetTransactionHistoryServerService, QList<TransactionHistoryResponse>> {
public:
    GetTransactionHistoryServerService() : ServerService(EventName::Server::GetTransactionHistory) {}

    static void SendRequest() { Send(); }

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
