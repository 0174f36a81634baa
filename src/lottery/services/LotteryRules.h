#pragma once

#include <QString>

namespace kavo::LotteryRules {

// The arithmetic of draws and prizes. Prizes are worked out in single precision, and saturate.

/// The shares of a cycle's takings that go to its daily pool and to the jackpot.
inline constexpr float RateReward = 0.5F;
inline constexpr float RateJackReward = 0.2F;

/// From 1 up to a whole cycle, which is what is left at the instant of a draw; 0 for a cycle under a second.
constexpr int SecondsToNextDraw(int secondOfDay, int cycleSeconds) {
    return cycleSeconds > 0 ? cycleSeconds - secondOfDay % cycleSeconds : 0;
}

/// The jackpot as the last draw found it: today's pool without what the present cycle has added.
float ShownJackpot();
/// What that rank won in a daily draw for which `numberTicket` tickets were sold.
qint64 DailyPrize(int numberTicket, int rank);
/// What a row of the prize table would pay out of the present cycle's pool.
qint64 CurrentDailyPrizeOfRow(int row);

/// Whether a ticket's owner, or a stored address, names the logged-in player; an empty address owns nothing.
bool BelongsToPlayer(const QString& owner);

} // namespace kavo::LotteryRules
