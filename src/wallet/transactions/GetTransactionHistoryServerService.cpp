/*
 * Sorts the rows of a good reply in place by creation time, with std::greater putting the latest
 * first.
 */
#include "wallet/transactions/GetTransactionHistoryServerService.h"

#include "wallet/SortByDate.h"

namespace kavo {

void GetTransactionHistoryServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        SortByDate(reply.data, &TransactionHistoryResponse::createdTime, Utils::DateTimeUtils::OridaneFullDateFormat,
                   std::greater());
    }
}

} // namespace kavo
