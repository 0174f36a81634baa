#pragma once

#include "battle/records/EndGameResponse.h"
#include "core/player/Money.h"
#include "net/services/ServerService.h"
#include "ui/feedback/InfoPopup.h"

namespace kavo {

/// What follows the answer to skipping all PvE battles, as the scene sets it. It hands itself to the service.
class SkipAllGameScreenHandler : public SceneData {
    KAVO_DATA
    KAVO_REF(UIRequestAsset, successScreenRequest)
    /// Its data is the refusal each time.
    KAVO_REF(UIRequestAsset, openInfoPopupRequest)
    KAVO_REF(InfoPopupPreset, notEnoughEnergyPopupInfo)
    KAVO_REF(UIRequestAsset, onNotSelectHeroRequest)

    static bool IsNotSelectHeroError(const QString& error) { return error.contains("Choose heroes"); }
    static bool IsNotEnoughEnergyError(const QString& error) { return error.contains("Not enough energy"); }
    void OnError(const QString& error) const;
    void OnSuccess() const { successScreenRequest->SendRequest(); }

private:
    void componentComplete() override;
};

/// Has the server settle every PvE battle that the energy allows, and credits the tickets and VeKo that they won. The
/// Pebran that they won goes to the piggy bank.
class SkipAllGameServerService : public ServerService<SkipAllGameServerService, QList<SkipAllGameResponse>,
                                                      NoPlayerState, ScreenHandlerOf<SkipAllGameScreenHandler>> {
public:
    SkipAllGameServerService() : ServerService(EventName::Server::SkipAllGame) {}

    static void SendRequest() { SendAndWait(); }
    static const QList<SkipAllGameResponse>& Data() { return Response().data; }
    /// 0 after a refusal, and for a currency that skipping does not pay.
    static int GetTotalTokenReward(MoneyType type);

private:
    void OnReply(Reply& reply) override;
};

} // namespace kavo
