#pragma once

#include "core/player/Money.h"

#include <map>
#include <memory>

namespace kavo {

namespace ResourceFactory {

/// Null for any type but money.
std::unique_ptr<IResource> Create(ResourceType resourceType, int resourceId);

} // namespace ResourceFactory

/// The player's balances, each made at first use.
class Inventory {
public:
    using Resources = std::map<int, std::unique_ptr<IResource>>;

    int GetMoney(MoneyType type) { return Balance(type).Get(); }
    void SetMoney(MoneyType type, qint64 value) { Balance(type).Set(value); }
    /// Both answer the new balance.
    int AddMoney(MoneyType type, qint64 value);
    int SubMoney(MoneyType type, qint64 value);

    IResource* Get(ResourceType resourceType, int resourceId);
    Resources& GetResources(ResourceType resourceType) { return _resources[resourceType]; }

private:
    IResource& Balance(MoneyType type) { return *Get(ResourceType::Money, static_cast<int>(type)); }

    std::map<ResourceType, Resources> _resources;
};

} // namespace kavo
