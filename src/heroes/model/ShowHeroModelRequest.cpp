/*
 * Sends the show and hide requests for hero models over the bus, and builds a request from a
 * configured place in the scene.
 */
#include "heroes/model/ShowHeroModelRequest.h"

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"

namespace kavo {

void ShowHeroModelRequest::Send() const {
    Bus::Emit(EventName::Model::ShowHeroModel, *this);
}

void HideAllModels() {
    Bus::Emit(EventName::Model::HideAllModels);
}

ShowHeroModelRequest HeroesPresentConfig::GetShowModelRequest(qsizetype index) const {
    // An index outside the list gives a null pointer, hence the default request. A found place
    // carries hero id 0, so the caller has to fill in the hero.
    const ShowHeroModelRequestAsset* place = showHeroModelRequests.value(index);
    return place ? place->For(0) : ShowHeroModelRequest();
}

KAVO_REGISTER(ShowHeroModelRequestAsset, HeroesPresentConfig)

} // namespace kavo

#include "moc_ShowHeroModelRequest.cpp"
