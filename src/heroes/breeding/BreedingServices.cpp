#include "heroes/breeding/BreedingServices.h"

#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"

namespace kavo {

void BreedingSuccessServerService::OnReply(Reply& reply) {
    // A hero is known by its id: a notice without one tells of no hero that the player can be shown or given.
    if (!reply.IsError() && HeroResponseUtils::GetID(reply.data.hero) == 0) {
        reply.error = NoHero;
    }
    if (!reply.IsError()) {
        Roster().AddHero(reply.data.hero);
    }
}

} // namespace kavo
