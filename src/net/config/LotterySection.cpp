#include "net/config/LotterySection.h"

#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Numbers.h"
#include "engine/time/Clock.h"

namespace kavo::Config {

int Lottery::GetFirstTop(int index) const {
    return ParseInt(dailyRewardStructure.value(index).top.section('-', 0, 0)).value_or(index);
}

int Lottery::GetLastTop(int index) const {
    return ParseInt(dailyRewardStructure.value(index).top.section('-', -1)).value_or(GetFirstTop(index));
}

qint64 Lottery::GetPebranReward(qint64 total, int rank) const {
    for (const DailyRewardStructure& row : dailyRewardStructure) {
        const std::optional<int> first = ParseInt(row.top.section('-', 0, 0));
        const std::optional<int> last = ParseInt(row.top.section('-', -1));
        if (first && (rank == first || (first <= rank && rank <= last))) {
            // Single precision on purpose: it is how the prize is shown everywhere.
            return Saturate<qint64>(row.reward * static_cast<float>(total));
        }
    }
    return 0;
}

qint64 Lottery::GetTotalPriceTickets(qint64 count) const {
    return SaturatingMultiply<qint64>(count, price);
}

QDateTime Lottery::GetPreviousLotterySessionDate() const {
    // By the server's clock: a device clock a little slow at a draw would otherwise name the draw before.
    const TimeManager* clock = TimeManager::Instance();
    return (clock ? clock->ServerNow() : Clock::UtcNow()).addMSecs(-qint64{reward_interval_time});
}

bool Lottery::IsOpenBuy() const {
    const int cycle = GetRewardScheduleSeconds();
    return cycle > 0 && std::chrono::seconds(cycle - TimeManager::Instance()->Seconds() % cycle) > GetOpenTime();
}

} // namespace kavo::Config
