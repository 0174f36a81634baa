/*
 * Writes the balance that a service draws from its last reply into the player's inventory, for the
 * token, lottery, chest, fusion and breeding services listed at creation. One template serves them
 * all, since each offers its result through ITokenHasChangedService; a reply in error changes
 * nothing.
 */
#include "wallet/tokens/TokenClientUpdater.h"

#include "heroes/breeding/BreedingServices.h"
#include "heroes/fusion/FusionServices.h"
#include "inventory/services/OpenMysteryChestServerService.h"
#include "lottery/services/TicketServices.h"
#include "net/services/NetworkService.h"
#include "wallet/tokens/TokenNotices.h"

namespace kavo {

template <class Service>
void TokenClientUpdater::Follow() {
    Listen(Service::Instance().APIName(), [] {
        if (!Service::Response().IsError()) {
            const ITokenHasChangedService& service = Service::Instance();
            // The balance is replaced, not added to, so GetNewPebran must give the full amount and
            // not the change.
            NetworkService::PlayerInfo().inventory.SetMoney(MoneyType::Pebran, service.GetNewPebran());
        }
    });
}

void TokenClientUpdater::OnCreated() {
    Follow<DepositTokenSererService>();
    Follow<WithDrawTokenSererService>();
    Follow<WithDrawTokenCancelSererService>();
    Follow<WithDrawTokenSuccessSererService>();
    Follow<BuyLotteryTicketServerService>();
    Follow<OpenMysteryChestServerService>();
    Follow<FusionHeroServerService>();
    Follow<FusionCancelServerService>();
    Follow<FusionSuccessServerService>();
    Follow<BreedingHeroServerService>();
    Follow<BreedingCancelServerService>();
}

KAVO_REGISTER(TokenClientUpdater)

} // namespace kavo

#include "moc_TokenClientUpdater.cpp"
