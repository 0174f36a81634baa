#pragma once

#include "ui/feedback/InfoPopup.h"

namespace kavo {

/// The screen requests that follow each event of the game.
class UIFlowRequests : public SceneData {
    KAVO_DATA
    KAVO_LIST(UIRequestAsset, onAwake)
    KAVO_LIST(UIRequestAsset, onConnect)
    KAVO_LIST(UIRequestAsset, onDisconnect)
    KAVO_LIST(UIRequestAsset, onLoggedIn)
    KAVO_LIST(UIRequestAsset, onOutOfVersion)
    KAVO_LIST(UIRequestAsset, onEssentialDataLoaded)
    KAVO_LIST(UIRequestAsset, onConvertKeyPvp)
    KAVO_LIST(UIRequestAsset, onBreedingSuccess)
    KAVO_LIST(UIRequestAsset, onFusionSuccess)
    KAVO_LIST(UIRequestAsset, onWinLottery)
    KAVO_LIST(UIRequestAsset, onShowToast)
    KAVO_LIST(UIRequestAsset, onBuyTreeSuccess)
    KAVO_LIST(UIRequestAsset, onCareTree)
    KAVO_LIST(UIRequestAsset, onActiveTree)
    KAVO_LIST(UIRequestAsset, onReceivedFormMysteryChest)
};

/// How the info popup is opened for a refused login, and its titles.
class InfoDataPreset : public SceneData {
    KAVO_DATA
    KAVO_REF(UIRequestAsset, openInfoPopup)
    KAVO_REF(InfoPopupPreset, loginSameAddress)
    KAVO_OPTIONAL_REF(InfoPopupPreset, notSelectHero)
    KAVO_OPTIONAL_REF(InfoPopupPreset, notEnoughEnergy)
    KAVO_REF(InfoPopupPreset, empty)
};

/// Which frames the game has, and which screens open when.
class UIFlowConfig : public SceneData {
    KAVO_DATA
    KAVO_LIST(QQmlComponent, frameTemplates)
    KAVO_REF(UIFlowRequests, requests)
    KAVO_REF(InfoDataPreset, infoDataPreset)

    using Requests = UIFlowRequests;

    void RegisterEvents() const;

private:
    void SendOn(const QString& event, const QList<UIRequestAsset*>& list, std::function<bool()> condition = {}) const;
    /// Sends the requests for a granted reply that arrives while a player is in the game.
    void SendWhenGranted(const QString& command, const QList<UIRequestAsset*>& list) const;
    /// Sends them when the condition holds, at once, or in the hall after the battle that is in view.
    void SendInHall(const QString& event, const QList<UIRequestAsset*>& list, std::function<bool()> condition) const;
    static void ShowHeldNews();
    void ShowLoginError() const;
};

/// Creates the frames, and sends the first requests once they stand.
class UIFlowController : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIFlowConfig, flowConfig)

private:
    void OnCreated() override;
    void OnStarted() override { UIRequestExtension::SendRequest(flowConfig->requests->onAwake); }
};

} // namespace kavo
