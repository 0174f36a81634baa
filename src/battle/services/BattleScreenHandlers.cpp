/*
 * Passes the handlers, delays and refusal text that a scene sets on to the battle services, and
 * picks the popup for a refused PvP search. The attack and end-game services hold their handlers
 * in QPointer, so one that is destroyed with its scene reads as null and no request goes out.
 */
#include "battle/services/BattleScreenHandlers.h"

#include "battle/services/AttackBossServerService.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/InGameServices.h"
#include "battle/services/PlayServices.h"
#include "battle/services/StartGameServerService.h"
#include "ui/flow/InfoPopupData2.h"

namespace kavo {

void JoinPvpScreenHandler::OnError(const QString& error) const {
    // The test looks for "Choose heroes" anywhere in the text, case-sensitively; every other
    // wording is shown as it came in the info popup.
    if (IsNotSelectHeroError(error)) {
        onNotSelectHeroPopupRequest->SendRequest();
    } else {
        openInfoPopupRequest->SendWith(InfoPopupData2{.content = error});
    }
}

void BattleServicesConfig::OnCreated() {
    // This text and the battleResultPopup seconds are plain values, so the services keep them
    // after the scene is gone.
    PlayPveServerService::Instance().playerPveChooseHeroError = playerPveChooseHeroError;
    PlayPvpServerService::Instance().screenHandler = joinPvp;
    StartGameServerService::Instance().screenHandler = startBattle;
    StartPhaseServerService::Instance().screenHandler = startPhase;
    StartRoundServerService::Instance().screenHandler = startRound;
    SelectCardServerService::Instance().screenHandler = selectCard;
    AttackBossServerService& attackBossService = AttackBossServerService::Instance();
    attackBossService.screenHandler = attackBoss;
    attackBossService.delayResponseCallbackConfig = delayResponseCallbackConfig;
    EndGameServerService& endGameService = EndGameServerService::Instance();
    endGameService.screenHandler = endGame;
    endGameService.battleResultPopup = battleResultPopup;
}

KAVO_REGISTER(ScreenRequestsHandler, StartBattleScreenHandler, StartPhaseScreenHandler, StartRoundScreenHandler,
              SelectCardScreenHandler, AttackBossScreenHandler, EndGameScreenHandler, JoinPvpScreenHandler,
              DelayResponseCallbackConfig, BattleServicesConfig)

} // namespace kavo

#include "moc_BattleScreenHandlers.cpp"
