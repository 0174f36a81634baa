/*
 * Returns the task before its promise is resolved; the scheduled callback holds its own copy of
 * the promise until then.
 */
#include "wallet/chain/Web3Login.h"

#include "engine/time/Scheduler.h"

namespace kavo {

Task<QString> Web3Login::GetAccount() {
    const Promise<QString> account;
    Scheduler::After(nullptr, 0, [account] { account.Resolve({}); });
    return account.GetTask();
}

} // namespace kavo
