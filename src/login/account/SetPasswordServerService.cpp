#include "login/account/SetPasswordServerService.h"

#include "login/account/LoginServerService.h"

namespace kavo {

void SetPasswordServerService::SendRequest(const IBindingPasswordRequest& request) {
    if (SendAndWait(request.HashPassword())) {
        Instance().ThisPlayer().sent.Add(request.GetAccountRole());
    }
}

void SetPasswordServerService::OnReply(Reply& reply) {
    const std::optional<AccountRole> role = ThisPlayer().sent.Take();
    if (reply.IsError() || LoginServerService::IsNotLoggedIn()) {
        return;
    }
    if (role == AccountRole::Master) {
        LoginServerService::SetHasMasterPassword(true);
    } else if (role == AccountRole::Slave) {
        LoginServerService::SetHasSlavePassword(true);
    }
}

} // namespace kavo
