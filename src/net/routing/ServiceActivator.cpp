#include "net/routing/ServiceActivator.h"

#include "net/services/ClientService.h"

namespace kavo {

void ServiceActivator::OnCreated() {
    const QList<IService*> services = {
        // Wallet

        // Heroes
    };
    for (IService* service : services) {
        service->Active();
    }
}

KAVO_REGISTER(ServiceActivator)

} // namespace kavo

#include "moc_ServiceActivator.cpp"
