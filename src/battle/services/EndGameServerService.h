#pragma once

#include "battle/records/BattleClientData.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// The scene's, like the wait.
struct EndGameScene {
    QPointer<const EndGameScreenHandler> screenHandler;
    float battleResultPopup = 0;
};

/// Closes a battle: it pays what the result row says and counts the season's games and chests.
class EndGameServerService
    : public ServerService<EndGameServerService, EndGameResponse, EndGameClientData, EndGameScene> {
public:
    EndGameServerService() : ServerService(EventName::Server::EndGame) {}

    /// What a result is refused with when it has no row of the player's: it is of some other battle.
    static inline const QString NotOwnResult = "A result of a battle that the player did not fight";

    static const EndGameResponse& Data() { return Response().data; }
    /// The seconds that the result screens wait after the end.
    static float DelayConfig();
    /// Made afresh from the cached reply.
    static const EndGameClientData& GetClientData();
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
