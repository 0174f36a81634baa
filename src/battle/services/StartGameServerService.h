#pragma once

#include "battle/records/BattleClientData.h"
#include "battle/services/BattleScreenHandlers.h"
#include "net/services/ServerService.h"

namespace kavo {

/// Opens a battle: it keeps its teams and boss, and takes the stake of a PvP battle.
class StartGameServerService : public ServerService<StartGameServerService, StartGameResponse, kavo::BattleClientData,
                                                    ScreenHandlerOf<StartBattleScreenHandler>> {
public:
    StartGameServerService() : ServerService(EventName::Server::StartGame) {}

    /// An empty record before the first battle.
    static const StartGameResponse& Data() { return Response().data; }
    static const kavo::BattleClientData& BattleClientData() { return Instance().ThisPlayer(); }
    /// PvE when never set.
    static BattleMode BattleModeCurrent();

private:
    void OnReply(Reply& reply) override;
    static void ChangeSelectIndex(StartGameResponse& data);
    static void CalculateMaterial();
    void SetUpBattleClientData(const StartGameResponse& data);
};

} // namespace kavo
