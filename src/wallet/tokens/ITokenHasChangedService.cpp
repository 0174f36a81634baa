/*
 * Works out the Pebran left after a price: 50 held less 80 gives -30, which becomes 0.
 */
#include "wallet/tokens/ITokenHasChangedService.h"

#include "engine/core/Saturate.h"
#include "net/services/NetworkService.h"

namespace kavo {

int PebranAfterPaying(qint64 price) {
    const int balance = NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran);
    return std::max(SaturatingAdd(balance, SaturatingMultiply<qint64>(price, -1)), 0);
}

} // namespace kavo
