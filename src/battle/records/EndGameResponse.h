#pragma once

#include "battle/BattleMode.h"
#include "heroes/record/HeroResponse.h"
#include "inventory/items/ItemEnums.h"

#include <optional>

namespace kavo {

/// The end of a battle, with one result row per player. A LEAVE_ARENA push carries the same.
struct EndGameResponse {
    static constexpr bool IsValueRecord = true;
    /// The one reason for `skipGameMode`, as the server writes it.
    static QString PlayerDisconnect() { return EnumName(SkipGameMode::PLAYER_DISCONNECT); }

    struct PlayerInfo {
        struct RewardFragment {
            int number = 0;
            /// A `FragmentType`.
            int type = 0;
            KAVO_JSON(number, type)

            bool operator==(const RewardFragment&) const = default;
        };

        /// Paid at once.
        int rewardPebran = 0;
        QList<RewardFragment> rewardMaterials;
        std::optional<RewardFragment> rewardFragment;
        QString playerId;
        int totalAtkDamage = 0;
        int rewardExp = 0;
        /// Locked in the piggy bank, as is the next.
        int rewardPBRTokenOnDamage = 0;
        int rewardPBRTokenOnLastHit = 0;
        int rewardNumberPVPTicket = 0;
        float lastHitScore = 0;
        float totalAtkDamageScore = 0;
        QList<int> historySelectedCards;
        KAVO_JSON(Key("rewardPBRToken", rewardPebran), rewardMaterials, Key("rewardMaterial", rewardFragment), playerId,
                  totalAtkDamage, rewardExp, rewardPBRTokenOnDamage, rewardPBRTokenOnLastHit, rewardNumberPVPTicket,
                  lastHitScore, totalAtkDamageScore, historySelectedCards)

        float TotalScore() const { return totalAtkDamageScore + lastHitScore; }
        int TotalToken() const;
        /// The row's player's main hero in the battle just fought; an empty record when it is not known.
        HeroResponse MainHero() const;
    };

    QString skipPlayerId;
    QString skipGameMode;
    QList<PlayerInfo> player;
    KAVO_JSON(skipPlayerId, skipGameMode, player)

    PlayerInfo GetSelfInfo() const;
    PlayerInfo GetOpponentInfo() const;
    PlayerInfo GetPlayerInfo(Owner owner) const { return owner == Owner::Self ? GetSelfInfo() : GetOpponentInfo(); }

    bool IsOpinionQuitPvp() const;
    bool IsLargestScoreInBattle() const;
    /// Against the boss of the battle that the cached START_GAME opened.
    bool IsBossDie() const;
    QualityChest PvpChest(const PlayerInfo& row) const;
    bool HaveDropPebran(Owner owner) const { return GetPlayerInfo(owner).rewardPebran > 0; }
    bool HaveDropItemFragment(Owner owner) const { return GetPlayerInfo(owner).rewardFragment.has_value(); }
    bool HaveDropPvPTicket(Owner owner) const { return GetPlayerInfo(owner).rewardNumberPVPTicket > 0; }
};

/// One skipped PvE battle. Its scores are whole numbers, where END_GAME has them as floats.
struct SkipAllGameResponse {
    bool isWin = false;
    int rewardExp = 0;
    int rewardVeKoToken = 0;
    int rewardPebranToken = 0;
    int rewardNumberPvpTicket = 0;
    int bossHealthInit = 0;
    int bossHealthLoss = 0;
    int totalAtkDamageScore = 0;
    int lastHitScore = 0;
    int totalAtkDamage = 0;
    std::optional<EndGameResponse::PlayerInfo::RewardFragment> rewardFragment;
    KAVO_JSON(isWin, rewardExp, Key("rewardVEKToken", rewardVeKoToken), Key("rewardPBRToken", rewardPebranToken),
              Key("rewardNumberPVPTicket", rewardNumberPvpTicket), bossHealthInit, bossHealthLoss, totalAtkDamageScore,
              lastHitScore, totalAtkDamage, rewardFragment)
};

} // namespace kavo
