#pragma once

#include "battle/records/BattleClientData.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Closes a battle: it pays what the result row says and counts the season's games and chests.
class EndGameServerService : public ServerService<EndGameServerService, EndGameResponse> {
public:
    EndGameServerService() : ServerService(EventName::Server::EndGame) {}

    static const EndGameResponse& Data() { return Response().data; }
    /// The seconds that the result screens wait after the end.
    static float DelayConfig();
    static EndGameClientData GetClientData();
    /// The player is logged in and fights in the room that costs nothing.
    static bool IsFreeRoom();
    static bool IsHasPvpTicket(Owner owner);
    static bool IsGoldChest();
    static bool IsSilverChest();

private:
    void OnReply(Reply& reply) override;
    static void UpdateMaterial(const EndGameResponse& data);
};

} // namespace kavo
