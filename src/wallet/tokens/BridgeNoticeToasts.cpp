/*
 * Binds each of three bridge notices to its own toast, which is shown when the notice arrives
 * without an error.
 */
#include "wallet/tokens/BridgeNoticeToasts.h"

#include "wallet/tokens/TokenNotices.h"

namespace kavo {

template <class Service>
void BridgeNoticeToasts::Tell(const ToastAsset* toast) {
    // The lambda copies the pointer, so the toast must outlive the listener.
    Listen(Service::Instance().APIName(), [toast] {
        if (!Service::Response().IsError()) {
            toast->Show();
        }
    });
}

void BridgeNoticeToasts::OnCreated() {
    Tell<DepositTokenSererService>(deposited);
    Tell<WithDrawTokenSuccessSererService>(withdrawn);
    Tell<WithDrawTokenCancelSererService>(withdrawalCancelled);
}

KAVO_REGISTER(BridgeNoticeToasts)

} // namespace kavo

#include "moc_BridgeNoticeToasts.cpp"
