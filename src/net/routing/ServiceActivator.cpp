/*
 * Activates the listed client event services when the component is created, so that their events
 * reach the listeners added to them.
 */
#include "net/routing/ServiceActivator.h"

#include "heroes/roster/SelectHeroClientService.h"
#include "net/services/ClientService.h"
#include "wallet/piggybank/RewardDayServices.h"

namespace kavo {

void ServiceActivator::OnCreated() {
    const QList<IService*> services = {
        // Wallet
        &ViewRewardDateDetailClientService::Instance(),

        // Heroes
        &SelectHeroClientService::Instance(),
    };
    for (IService* service : services) {
        // A relay that is still live is kept, so activating twice doesn't call listeners twice.
        service->Active();
    }
}

KAVO_REGISTER(ServiceActivator)

} // namespace kavo

#include "moc_ServiceActivator.cpp"
