#pragma once

#include "engine/scene/Component.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// The screen requests that one moment of a battle sends.
class ScreenRequestsHandler : public SceneData {
    KAVO_DATA
    KAVO_LIST(UIRequestAsset, screenRequests)

    void OnSuccess() const { UIRequestExtension::SendRequest(screenRequests); }
};

class StartBattleScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

class StartPhaseScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

class StartRoundScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

class SelectCardScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

class AttackBossScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

class EndGameScreenHandler : public ScreenRequestsHandler {
    KAVO_DATA
};

/// What follows the answer to a PvP search.
class JoinPvpScreenHandler : public SceneData {
    KAVO_DATA
    KAVO_LIST(UIRequestAsset, onSuccessUIRequests)
    KAVO_REF(UIRequestAsset, openInfoPopupRequest)
    KAVO_REF(UIRequestAsset, onNotSelectHeroPopupRequest)

    void OnSuccess() const { UIRequestExtension::SendRequest(onSuccessUIRequests); }
    void OnError(const QString& error) const;
    static bool IsNotSelectHeroError(const QString& error) { return error.contains("Choose heroes"); }
};

/// When, in seconds after a hit is announced, each step of its showing happens.
class DelayResponseCallbackConfig : public SceneData {
    KAVO_DATA
    KAVO_FIELD(float, showCardWin)
    KAVO_FIELD(float, hideCardWin)
    KAVO_FIELD(float, heroStartAttack)
    KAVO_FIELD(float, showDamageText)
    KAVO_FIELD(float, healthBarChange)
};

/// Sends a service's requests of one moment, once a scene has handed the service its handler.
template <class Handler>
void SendScreenRequests(const QPointer<const Handler>& screenHandler) {
    if (screenHandler) {
        screenHandler->OnSuccess();
    }
}

/// The battle services' fields as the scene sets them: it hands each service its own when it is created. Until then
/// the services send no screen request and wait no time.
class BattleServicesConfig : public Component {
    KAVO_COMPONENT
    KAVO_REF(JoinPvpScreenHandler, joinPvp)
    KAVO_REF(StartBattleScreenHandler, startBattle)
    KAVO_REF(StartPhaseScreenHandler, startPhase)
    KAVO_REF(StartRoundScreenHandler, startRound)
    KAVO_REF(SelectCardScreenHandler, selectCard)
    KAVO_REF(AttackBossScreenHandler, attackBoss)
    KAVO_REF(EndGameScreenHandler, endGame)
    KAVO_REF(DelayResponseCallbackConfig, delayResponseCallbackConfig)
    /// The whole frame that stands for the refusal of a PvE battle without a main hero.
    KAVO_FIELD(QString, playerPveChooseHeroError)
    /// How long the result screens wait after the battle's end.
    KAVO_FIELD(float, battleResultPopup, 3.0F)

private:
    void OnCreated() override;
};

} // namespace kavo
