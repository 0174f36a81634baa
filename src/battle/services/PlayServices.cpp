#include "battle/services/PlayServices.h"

#include "heroes/record/HeroConfigs.h"
#include "net/link/ReplyWaits.h"
#include "net/link/WebSocketController.h"

namespace kavo {

void PlayPveServerService::SendRequest() {
    const auto team = Bus::DataOr<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    if (SelectHeroConfig::Current().HaveMainHero(team)) {
        SendAndWait();
    } else if (const QString& refusal = Instance().playerPveChooseHeroError; !refusal.isEmpty()) {
        WebSocketController::SendFakeReceivedMessage(refusal);
    }
}

void PlayPveServerService::OnReply(Reply& reply) {
    // A battle that was granted keeps the wait panel up until it starts, for as long as a start may take, unless the
    // server has started it before it answered.
    if (!reply.IsError() && !ReplyWaits::IsInBattle()) {
        ReplyWaits::Begin(EventName::Server::StartGame, Settings::Current().waits.battleStart);
    }
    EndWait();
}

void PlayPvpServerService::OnReply(Reply& reply) {
    if (screenHandler) {
        if (reply.IsError()) {
            screenHandler->OnError(reply.error);
        } else if (!ReplyWaits::IsInBattle()) {
            // The search, which a battle that began before this answer has ended already.
            screenHandler->OnSuccess();
        }
    }
    EndWait();
}

} // namespace kavo
