/*
 * Works out when the nation may change again from the text date in the login record and the limit
 * in the game config.
 */
#include "login/account/LoginResponse.h"

#include "core/utils/DateTimeUtils.h"
#include "engine/time/Clock.h"
#include "net/config/LoadGameConfigServerService.h"

namespace kavo {

QDateTime LoginResponse::UpdatedNationTime() const {
    return Utils::DateTimeUtils::ToDateTime(updatedNationTime, Utils::DateTimeUtils::OridaneFullDateFormat);
}

QDateTime LoginResponse::UnLockUpdatedNationTime() const {
    return UpdatedNationTime().addDays(GameConfig().nation.limitDayUpdateNation);
}

int LoginResponse::LockDayChangeNation() const {
    // Without a first choice there is no lock to count, so the answer is 0.
    if (UpdatedNationTime() == ZeroDate()) {
        return 0;
    }
    return Utils::DateTimeUtils::DistanceDay(Clock::UtcNow(), UnLockUpdatedNationTime());
}

} // namespace kavo
