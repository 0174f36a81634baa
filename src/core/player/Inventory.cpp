/*
 * Makes balances on demand and changes them. Each access goes through `Get`, which finds the slot
 * by type and id and has the factory fill it if it is empty; the inventory keeps ownership.
 */
#include "core/player/Inventory.h"

#include "core/player/PEBRANToken.h"

namespace kavo {

std::unique_ptr<IResource> ResourceFactory::Create(ResourceType resourceType, int resourceId) {
    if (resourceType != ResourceType::Money) {
        return nullptr;
    }
    const auto type = static_cast<MoneyType>(resourceId);
    return type == MoneyType::Pebran ? std::make_unique<PEBRANToken>() : std::make_unique<Money>(type);
}

int Inventory::AddMoney(MoneyType type, qint64 value) {
    Balance(type).Add(value);
    return GetMoney(type);
}

int Inventory::SubMoney(MoneyType type, qint64 value) {
    Balance(type).Sub(value);
    return GetMoney(type);
}

IResource* Inventory::Get(ResourceType resourceType, int resourceId) {
    // The lookup inserts a null slot for a new id. It stays null for a type the factory does not
    // make, and the caller then gets null.
    std::unique_ptr<IResource>& resource = GetResources(resourceType)[resourceId];
    if (!resource) {
        resource = ResourceFactory::Create(resourceType, resourceId);
    }
    return resource.get();
}

} // namespace kavo
