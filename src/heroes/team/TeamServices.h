#pragma once

#include "heroes/roster/GetHeroListServerService.h"

namespace kavo {

struct SelectHero {
    struct SelectHeroRequest {
        HeroIds heroIds;
        GameMode gameMode{};
        KAVO_JSON(heroIds, gameMode)
    };
};

/// Saves the team of one battle mode on the server.
class SelectHeroServerService : public ServerService<SelectHeroServerService, QString> {
public:
    SelectHeroServerService() : ServerService(EventName::Server::SelectTeamHero) {}

    /// Answers whether the command left.
    static bool SendRequest(const HeroIds& heroIds, BattleMode battleMode) {
        return SendAndWait(SelectHero::SelectHeroRequest{heroIds, ToGameMode(battleMode)});
    }

    static void SendRequestEmpty() { SendRequest({}, BattleMode::PvE); }

private:
    void OnReply(Reply& reply) override {
        EndWait();
        // The server kept its own team, which is then no longer known here: the next one is sent whatever it is.
        if (reply.IsError()) {
            Roster().ServerTeam().reset();
        }
    }
};

struct CalculateHeroTeamPowerRequest {
    HeroIds heroIds;
    GameMode gameMode{};
    KAVO_JSON(heroIds, gameMode)
};

/// Asks for a team's power, which only the server can work out.
class CalculateHeroTeamPowerServerService : public ServerService<CalculateHeroTeamPowerServerService, int> {
public:
    CalculateHeroTeamPowerServerService() : ServerService(EventName::Server::CalculateHeroTeamPower) {}

    static void SendRequest(const HeroIds& heroIds, GameMode mode) {
        Send(CalculateHeroTeamPowerRequest{heroIds, mode});
    }

    static int Result() { return Response().data; }
};

} // namespace kavo
