/*
 * Reads and edits the client's copy of the login reply, so that it keeps up with the player
 * between logins. Every edit goes through `SetLoginField`, which does nothing when
 * `LoginResponse()` is null; the counters reach it through `AddToLoginField`.
 */
#include "login/account/LoginServerService.h"

#include "core/utils/DateTimeUtils.h"
#include "engine/core/Saturate.h"
#include "engine/time/Clock.h"

namespace kavo {
namespace {

// `T` is deduced from both arguments, so the value must have exactly the field's type.
template <class T>
void SetLoginField(T LoginResponse::*field, const T& value) {
    if (LoginResponse* login = LoginServerService::LoginResponse()) {
        login->*field = value;
    }
}

void AddToLoginField(int LoginResponse::*field, int count) {
    // The old count is read without a null test; without a login the sum is simply dropped by
    // `SetLoginField`.
    SetLoginField(field, SaturatingAdd(LoginServerService::Response().data.*field, count));
}

} // namespace

bool LoginServerService::IsNotLoggedIn() {
    const Reply& reply = Response();
    // Either an id or a username is enough to count as logged in.
    return reply.IsError() || (reply.data.id.isEmpty() && reply.data.username.isEmpty());
}

int LoginServerService::GetNumberReceivedFreeMaterial() {
    const int received = Response().IsError() ? 0 : Response().data.numberLimitReceivedFreeMaterial;
    // The field counts what was received and this returns what is left: if `LimitReward` were 5, 2
    // received would leave 3. The clamp keeps the result from 0 to `LimitReward`, and after an
    // error it is the full limit.
    return LimitReward - std::clamp(received, 0, LimitReward);
}

void LoginServerService::SetUserName(const QString& name) {
    SetLoginField(&LoginResponse::username, name);
}

void LoginServerService::SetHasMasterPassword(bool flag) {
    SetLoginField(&LoginResponse::hasMasterPassword, flag);
}

void LoginServerService::SetHasSlavePassword(bool flag) {
    SetLoginField(&LoginResponse::hasSlavePassword, flag);
}

void LoginServerService::SetNation(const QString& code) {
    SetLoginField(&LoginResponse::nation, code);
    // `LockDayChangeNation` counts from this date, so it moves with the nation, in the format that
    // `UpdatedNationTime` parses.
    SetLoginField(&LoginResponse::updatedNationTime,
                  FormatDate(Clock::UtcNow(), Utils::DateTimeUtils::OridaneFullDateFormat));
}

void LoginServerService::SubNumberReceivedFreeMaterial() {
    // Raises the received count, which lowers the remainder by one, and stops once the limit is
    // reached.
    if (Response().data.numberLimitReceivedFreeMaterial < LimitReward) {
        AddToLoginField(&LoginResponse::numberLimitReceivedFreeMaterial, 1);
    }
}

void LoginServerService::AddPvpTicket(int count) {
    AddToLoginField(&LoginResponse::numberPVPTicket, count);
}

void LoginServerService::AddPvpGame(int count) {
    AddToLoginField(&LoginResponse::numberPVPContesntGame, count);
}

void LoginServerService::AddPvpWinGame(int count) {
    AddToLoginField(&LoginResponse::numberPVPContestWinGame, count);
}

void LoginServerService::AddPvpContestSpendTicket(int count) {
    AddToLoginField(&LoginResponse::numberPVPContestSpendTicket, count);
}

// Clears the games, wins and spent tickets; the ticket balance, keys and chest counts stay.
void LoginServerService::NewSeasonSetUp() {
    SetLoginField(&LoginResponse::numberPVPContestWinGame, 0);
    SetLoginField(&LoginResponse::numberPVPContesntGame, 0);
    SetLoginField(&LoginResponse::numberPVPContestSpendTicket, 0);
}

} // namespace kavo
