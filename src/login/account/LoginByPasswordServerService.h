#pragma once

#include "login/account/LoginReply.h"
#include "login/account/PasswordRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Sends the password login and keeps its reply for the login form; `LoginServerService` hears the same reply next.
class LoginByPasswordServerService : public ServerService<LoginByPasswordServerService, LoginResponse> {
public:
    LoginByPasswordServerService() : ServerService(EventName::Server::LoginByPassword) {}

    static void SendRequest(const ILoginByHashPasswordRequest& request) { SendAndWait(request.HashPassword()); }
    static kavo::LoginMode LoginMode() { return Instance()._loginMode; }

private:
    void OnReply(Reply& reply) override { ApplyLoginReply(reply, _loginMode); }
    bool OutlivesPlayer() const override { return true; }

    kavo::LoginMode _loginMode = kavo::LoginMode::MetaMask;
};

} // namespace kavo
