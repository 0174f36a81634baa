#pragma once

#include "login/account/LoginReply.h"
#include "net/services/ServerService.h"

namespace kavo {

struct LoginRequest {
    QString token;
    KAVO_JSON(token)
};

/// Sends the wallet login, and keeps the record of every kind of login with the edits that the features make to it.
class LoginServerService : public ServerService<LoginServerService, kavo::LoginResponse, NoPlayerState, LoginModeHeld> {
public:
    /// How many free materials a player can receive.
    static constexpr int LimitReward = 5;

    LoginServerService() : ServerService(EventName::Server::LoginByMetamask) {}

    static void SendRequest(const QString& token) { SendAndWait(LoginRequest{token}); }

    /// Null when the last reply had no record; `Response().data` gives the defaults then.
    static kavo::LoginResponse* LoginResponse() { return Response().hasData ? &Response().data : nullptr; }
    static bool IsNotLoggedIn();
    static bool IsLoggedIn() { return !IsNotLoggedIn(); }
    static bool IsBindingAccount() { return !Response().data.username.isEmpty(); }
    static int GetNumberReceivedFreeMaterial();

    /// The edits do nothing while there is no record.
    static void SetUserName(const QString& name);
    static void SetHasMasterPassword(bool flag);
    static void SetHasSlavePassword(bool flag);
    static void SetNation(const QString& code);
    /// Counts one more free material as received.
    static void SubNumberReceivedFreeMaterial();
    static void AddPvpTicket(int count);
    static void AddPvpGame(int count);
    static void AddPvpWinGame(int count);
    static void AddPvpContestSpendTicket(int count);
    static void NewSeasonSetUp();

private:
    void OnReply(Reply& reply) override { ApplyLoginReply(reply, loginMode); }
    bool OutlivesPlayer() const override { return true; }
};

} // namespace kavo
