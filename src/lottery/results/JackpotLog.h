#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "lottery/services/GetLogLotteryServerService.h"
#include "ui/flow/UIRequest.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"

namespace kavo {

/// One past jackpot: when, who and how much.
class LotteryLogCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, dateText)
    KAVO_FIELD(QString, dateFormat, "dd/MM/yyyy")
    KAVO_REF(Label, userAddressText)
    KAVO_REF(PlayerAddressFormatConfig, addressFormatConfig)
    KAVO_REF(Label, rewardText)
    KAVO_FIELD(QString, rewardFormat, "{0:N0}")

    void UpdateView(const LogLotteryResponse& win);
};

/// Everybody's past jackpots, the newest first.
class LotteryLogPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnCreated() override;
    void Load();
    void Refresh();

    QList<LogLotteryResponse> _lotteryLog;
};

/// Opens the winners of the last draw at most once a UTC day.
class ShowLotteryWinnersDaily : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIRequestAsset, request)
    KAVO_ACTION(show, Show)

    static inline const QString ShowDateKey = "LastLotteryWinners";

    void Show();
};

} // namespace kavo
