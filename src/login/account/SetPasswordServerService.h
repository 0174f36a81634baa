#pragma once

#include "login/account/PasswordRequests.h"
#include "net/services/SentRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Binds a password to one of the account's roles.
class SetPasswordServerService : public ServerService<SetPasswordServerService, QString> {
public:
    SetPasswordServerService() : ServerService(EventName::Server::SetPassword) {}

    static void SendRequest(const IBindingPasswordRequest& request);

private:
    void OnReply(Reply& reply) override;

    SentRequests<AccountRole> _accountRoles{APIName()};
};

} // namespace kavo
