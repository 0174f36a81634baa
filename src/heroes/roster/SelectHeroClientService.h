#pragma once

#include "core/events/EventName.h"
#include "heroes/record/HeroResponseUtils.h"
#include "net/services/ClientService.h"

namespace kavo {

/// Carries the hero that the player picked in a list.
class SelectHeroClientService : public ClientService<SelectHeroClientService, HeroResponse> {
public:
    SelectHeroClientService() : ClientService(EventName::PlayerEvent::SelectHero) {}

    /// An empty record, whose id is 0, while nothing is picked.
    static HeroResponse Picked() { return Instance().GetEventEmitData().value_or(HeroResponse()); }
    static qint64 PickedId() { return HeroResponseUtils::GetID(Picked()); }
};

} // namespace kavo
