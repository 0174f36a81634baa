#pragma once

#include "battle/BattleMode.h"
#include "heroes/record/HeroResponse.h"

#include <optional>

namespace kavo {

/// The push that opens a battle: its boss and its two teams.
struct StartGameResponse {
    struct BossInfo {
        /// The boss's element.
        int faction = 0;
        int healthInit = 0;
        KAVO_JSON(faction, healthInit)
    };

    struct PlayerInfo {
        /// A bot's id holds "BOT".
        QString id;
        QString nation;
        /// Main hero first.
        HeroList selectedHeros;
        int heroTeamPower = 0;
        KAVO_JSON(id, nation, selectedHeros, heroTeamPower)
    };

    BossInfo boss;
    QList<PlayerInfo> players;
    KAVO_JSON(boss, players)

    PlayerInfo GetSelfInfo() const;
    PlayerInfo GetOpponentInfo() const;
    PlayerInfo GetPlayerInfo(Owner owner) const { return owner == Owner::Self ? GetSelfInfo() : GetOpponentInfo(); }
    PlayerInfo GetPlayerInfo(const QString& address) const;
    std::optional<HeroResponse> GetMainHero(const QString& address) const;
};

/// The player's address as the login reply gave it.
QString LoggedInId();

} // namespace kavo
