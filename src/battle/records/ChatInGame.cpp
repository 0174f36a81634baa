/*
 * Tells whose emotion arrived by comparing its sender with the logged-in id.
 */
#include "battle/records/ChatInGame.h"

#include "login/account/LoginServerService.h"

namespace kavo {

bool ChatInGameResponse::Player() const {
    const auto& login = LoginServerService::Response();
    return login.IsError() || player != login.data.id;
}

} // namespace kavo
