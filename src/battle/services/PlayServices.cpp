#include "battle/services/PlayServices.h"

#include "battle/services/BattleScreenHandlers.h"
#include "heroes/record/HeroConfigs.h"
#include "net/link/WebSocketController.h"

namespace kavo {

void PlayPveServerService::SendRequest() {
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    if (SelectHeroConfig::Current().HaveMainHero(team)) {
        SendAndWait();
    } else if (const BattleServicesConfig* config = BattleServicesConfig::Current()) {
        WebSocketController::SendFakeReceivedMessage(config->playerPveChooseHeroError);
    }
}

void PlayPveServerService::OnReply(Reply& reply) {
    // A battle that was granted keeps the wait panel up until it starts.
    if (reply.IsError()) {
        EndWait();
    }
}

void PlayPvpServerService::OnReply(Reply& reply) {
    if (const BattleServicesConfig* config = BattleServicesConfig::Current()) {
        if (reply.IsError()) {
            config->joinPvp->OnError(reply.error);
        } else {
            config->joinPvp->OnSuccess();
        }
    }
    EndWait();
}

} // namespace kavo
