#pragma once

#include "login/account/LoginReply.h"
#include "login/account/PasswordRequests.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Sends the password login and keeps its reply for the login form; `LoginServerService` hears the same reply next.
class LoginByPasswordServerService
    : public ServerService<LoginByPasswordServerService, LoginResponse, NoPlayerState, LoginModeHeld> {
public:
    LoginByPasswordServerService() : ServerService(EventName::Server::LoginByPassword) {}

    static void SendRequest(const ILoginByHashPasswordRequest& request) { SendAndWait(request.HashPassword()); }
    static kavo::LoginMode LoginMode() { return Instance().loginMode; }

private:
    void OnReply(Reply& reply) override { ApplyLoginReply(reply, loginMode); }
    bool OutlivesPlayer() const override { return true; }
};

} // namespace kavo
