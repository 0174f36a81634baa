#include "heroes/breeding/BreedingServices.h"

#include "heroes/roster/GetHeroListServerService.h"

namespace kavo {

void BreedingSuccessServerService::OnReply(Reply& reply) {
    if (!reply.IsError()) {
        Roster().AddHero(reply.data.hero);
    }
}

} // namespace kavo
