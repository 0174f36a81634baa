#pragma once

#include "battle/records/EndGameResponse.h"
#include "battle/records/StartGameResponse.h"

namespace kavo {

/// The battle as the screens see it: the boss, and whose team is whose.
struct BattleClientData {
    static inline const QString ID_BOSS_SIGNAL = "BOT";

    struct BossInfo {
        int faction = 0;
        int maxHealth = 0;
    };

    struct PlayerInfo {
        QString id;
        HeroList selectedHeroes;

        /// The team must not be empty.
        const HeroResponse& GetMainHero() const { return selectedHeroes.first(); }
    };

    BossInfo boss;
    PlayerInfo selfData;
    PlayerInfo opponentData;
    BattleMode battleMode = BattleMode::PvE;

    static BattleClientData ConvertFormStartGameResponse(const StartGameResponse& reply);
};

/// Data of the client's own that is made from a server reply, and made afresh from each.
template <class Response>
class IConvertedResponseClientData {
public:
    virtual ~IConvertedResponseClientData() = default;

    virtual void SetDataFromResponse(const Response& response) = 0;

protected:
    IConvertedResponseClientData() = default;
    IConvertedResponseClientData(const IConvertedResponseClientData&) = default;
    IConvertedResponseClientData& operator=(const IConvertedResponseClientData&) = default;
};

/// The END_GAME result as the result screens read it.
struct EndGameClientData : IConvertedResponseClientData<EndGameResponse> {
    using ResultBattle = kavo::ResultBattle;
    /// The `playerId` of the row that stands for nobody.
    static inline const QString NoOneAddress = "";

    QList<EndGameResponse::PlayerInfo> players;

    void SetDataFromResponse(const EndGameResponse& reply) override { players = reply.player; }

    /// Else row 0.
    EndGameResponse::PlayerInfo GetSelfInfo() const;
    /// Throws when the result holds no other player.
    EndGameResponse::PlayerInfo GetOpponentInfo() const;
    static BattleMode GetBattleMode();
    /// Reads rows 0 and 1, which must be there.
    EndGameResponse::PlayerInfo GetVictoryPlayerInfo() const;
    ResultBattle GetResultBattle() const;
};

} // namespace kavo
