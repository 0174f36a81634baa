#include "battle/services/BattleScreenHandlers.h"

#include "engine/core/Game.h"
#include "ui/flow/InfoPopupData2.h"

namespace kavo {
namespace {

struct CurrentServicesConfig {
    QPointer<BattleServicesConfig> config;
};

} // namespace

void JoinPvpScreenHandler::OnError(const QString& error) const {
    if (IsNotSelectHeroError(error)) {
        onNotSelectHeroPopupRequest->SendRequest();
    } else {
        openInfoPopupRequest->SendWith(InfoPopupData2{.content = error});
    }
}

const BattleServicesConfig* BattleServicesConfig::Current() {
    return PerGame<CurrentServicesConfig>().config;
}

void BattleServicesConfig::OnCreated() {
    PerGame<CurrentServicesConfig>().config = this;
}

void BattleServicesConfig::OnDestroyed() {
    PerGame<CurrentServicesConfig>().config = nullptr;
}

KAVO_REGISTER(ScreenRequestsHandler, StartBattleScreenHandler, StartPhaseScreenHandler, StartRoundScreenHandler,
              SelectCardScreenHandler, AttackBossScreenHandler, EndGameScreenHandler, JoinPvpScreenHandler,
              DelayResponseCallbackConfig, BattleServicesConfig)

} // namespace kavo

#include "moc_BattleScreenHandlers.cpp"
