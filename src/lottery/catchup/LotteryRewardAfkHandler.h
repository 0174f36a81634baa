#pragma once

#include "engine/json/Record.h"
#include "engine/scene/Component.h"

namespace kavo {

/// The mark of one wallet: the last cycle in which this device saw it win.
struct LocalStorageLottery {
    QString address;
    /// Unix milliseconds.
    qint64 time = 0;
    KAVO_JSON(address, time)
};

/// Every wallet marked on this device.
struct LotteriesStorage {
    QList<LocalStorageLottery> lotteries;
    KAVO_JSON(lotteries)
};

/// A win notice of the client's own making, in the server's shape.
struct FakeLotteryReward {
    qint64 luckyNumber = 0;
    int winOrder = 0;
    QString type;
    qint64 rewardPbrToken = 0;
    KAVO_JSON(luckyNumber, winOrder, type, Key("rewardPBRToken", rewardPbrToken))
};

struct FakeLotteryRewardAPI {
    QString id = "WIN_LOTTERY";
    FakeLotteryReward data;
    KAVO_JSON(id, data)
};

/// Shows the player the wins of the last draw that no notice brought, as when the game was closed at the draw. It
/// marks on the device the cycle of each win notice, and after a login, or when held notices are let through, it
/// replays the player's winning tickets of the last draw unless this cycle is marked already.
class LotteryRewardAfkHandler : public Component {
    KAVO_COMPONENT

    static inline const QString LotteryStorage = "LotteryStorage";

    /// The stored entry of the player's wallet, or an empty one.
    static LocalStorageLottery GetStorageLottery();
    static int GetRewardIntervalTime();
    /// What the replays say was won: the jackpot as the pools stand, and a daily rank of a cycle that sold so many.
    static qint64 GetPreviousJackpotPebran();
    static qint64 GetPreviousDailyPebran(int winOrder, int ticketsSold);

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLogIn();
    void OnShowWinner();
    void OnWinLottery();
    void OnLoadGameConfig();
    void UpdateTime(int second);

    /// The mark of the present cycle: the instant of the draw that began it.
    qint64 CurrentMark(qint64 leadMilliseconds = 0);
    /// The mark of the cycle of a win just heard.
    qint64 WinMark();
    bool HasSeenLastDraw();
    Routine CatchUp();
    Routine OnJackpot();
    Routine OnDaily();

    int _cycleSeconds = 0;
    int _nextCycleSeconds = 0;
    /// A login waits for the configuration that it brings.
    bool _isCheckDue = false;
    bool _isCounting = false;
};

} // namespace kavo
