#pragma once

#include "engine/json/Record.h"

#include <optional>

namespace kavo::Config {

/// The rules that every battle shares.
struct Game {
    float loseStreakBuff = 0;
    KAVO_JSON(Key("lose_streak_buff", loseStreakBuff))
};

/// What a PvE battle pays, by the star of the main hero.
struct Pve {
    struct RewardRate {
        QString reward;
        float rate = 0;
        QString star1;
        QString star2;
        QString star3;
        QString star4;
        QString star5;
        QString star6;
        KAVO_JSON(reward, rate, Key("star_1", star1), Key("star_2", star2), Key("star_3", star3), Key("star_4", star4),
                  Key("star_5", star5), Key("star_6", star6))
    };

    QList<RewardRate> pveRewardRate;
    KAVO_JSON(Key("pve_reward_rate", pveRewardRate))

    /// The "veko" row.
    std::optional<RewardRate> GetRewardPebran() const;
};

/// The price of PvP, and what its chests and its leaderboard pay.
struct Pvp {
    /// The `id` of the Pebran reward; any other is a fragment type.
    static constexpr int PebranType = 0;

    struct PvpticketRequirePvpkeyReward {
        int key_reward = 0;
        int star = 0;
        int pvp_ticket_require = 0;
        KAVO_JSON(key_reward, star, pvp_ticket_require)
    };

    struct LeaderboardReward {
        QString top;
        float rate_pebran_reward_per_prize = 0;
        KAVO_JSON(top, rate_pebran_reward_per_prize)
    };

    struct OpenBoxReward {
        int amount = 0;
        int id = 0;
        double rate_drop = 0;
        KAVO_JSON(amount, id, rate_drop)
    };

    int ticket_price = 0;
    int ticketOriginPrice = 600;
    QList<PvpticketRequirePvpkeyReward> pvpticket_require_pvpkey_reward;
    QList<LeaderboardReward> leaderboard_reward;
    QList<OpenBoxReward> open_box_reward;
    KAVO_JSON(ticket_price, ticketOriginPrice, pvpticket_require_pvpkey_reward, leaderboard_reward, open_box_reward)

    double GetTotalRateOpenPvpChestPebran() const { return TotalRate(true); }
    double GetTotalRateOpenPvpChestFragment() const { return TotalRate(false); }
    int GetMinValue(int type) const { return SortedAmounts(type).value(0); }
    int GetMaxValue(int type) const;
    /// -1 before the login, without a main hero, or without a row for its star.
    int PvpTicketRequireToBattle() const;

private:
    double TotalRate(bool ofPebran) const;
    QList<int> SortedAmounts(int type) const;
};

} // namespace kavo::Config
