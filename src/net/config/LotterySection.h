#pragma once

#include "engine/json/Record.h"
#include "engine/text/Dates.h"

namespace kavo::Config {

/// The lottery's price, its cycle and the split of its daily pool.
struct Lottery {
    static constexpr int FragmentTypeIndex = 0;
    static constexpr int FragmentCountIndex = 1;

    struct DailyRewardStructure {
        /// The share of the pool.
        float reward = 0;
        /// A rank, "3", or a range of ranks, "4-10".
        QString top;
        KAVO_JSON(reward, top)
    };

    int price = 0;
    /// The length of a cycle, and how long before its end buying closes, in milliseconds.
    int reward_interval_time = 0;
    int reward_interval_close_time = 0;
    QList<DailyRewardStructure> dailyRewardStructure;
    KAVO_JSON(price, reward_interval_time, reward_interval_close_time,
              Key("daily_reward_structure", dailyRewardStructure))

    /// The first rank of a row; the index itself when the row names none.
    int GetFirstTop(int index) const;
    /// The last rank of a row; its first when the row names one rank.
    int GetLastTop(int index) const;
    int GetMaxTopCount() const { return static_cast<int>(dailyRewardStructure.size()); }
    qint64 GetPebranReward(qint64 total, int rank) const;
    qint64 GetTotalPriceTickets(qint64 count) const;
    int GetRewardScheduleSeconds() const { return reward_interval_time / 1000; }
    QDateTime GetPreviousLotterySessionDate() const;
    TimeSpan GetOpenTime() const { return TimeSpan(reward_interval_close_time); }
    bool IsOpenBuy() const;
};

} // namespace kavo::Config
