#pragma once

#include "engine/scene/SceneData.h"
#include "wallet/chain/WithDrawTokenInfo.h"

namespace kavo {

struct PlayerClientInfo;

/// Which way Pebran crosses the bridge.
KAVO_ENUM(BridgeType, Deposit = 0, Withdraw = 1)
KAVO_ENUM(BridgeStatus, Success = 0, Fail = 1)

struct BridgeTimeData {
    qint64 year = 0;
    int month = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// One crossing, as the bridge popup's data could list it.
struct BridgeAction {
    BridgeType type = BridgeType::Deposit;
    BridgeStatus status = BridgeStatus::Success;
    int value = 0;
    BridgeTimeData time;
};

/// The bridge popup's data: whose bridge it is.
struct BridgePopupData {
    QString address;
    QList<BridgeAction> bridgeActions;

    static BridgePopupData Create(const PlayerClientInfo& playerInfo);
};

struct DepositPopupData {};
struct WithdrawPopup {};

/// The limits of a withdrawal, and the fee that the bridge fetched last.
class WithdrawConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, minValue, 100000)
    KAVO_FIELD(int, maxValue, 500000)

public:
    /// 0 until the bridge has fetched it; it lasts for the run, as the asset's fields do.
    static WithDrawTokenInfo& Info();
};

} // namespace kavo
