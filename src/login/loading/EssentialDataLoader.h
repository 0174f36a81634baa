#pragma once

#include "ui/feedback/InfoPopup.h"

namespace kavo {

/// After a login, asks for the four things that the hall needs, and emits "LoadEssentialData" when they are in.
class EssentialDataLoader : public Component {
    KAVO_COMPONENT
    /// When a load that the game cannot do without is refused, these are sent, and then the info popup tells why. They
    /// are sent too when the player gives up on a loading that has stalled.
    KAVO_LIST(UIRequestAsset, failureRequests)
    KAVO_REF(UIRequestAsset, openInfoPopup)
    KAVO_REF(InfoPopupPreset, failureInfo)

private:
    void OnCreated() override;
    void Load();
    void Await(const QString& command, const std::function<void()>& onReply = {});
    template <class Service>
    void AwaitGranted();
    void Fail(const QString& error);
    void Cancel();

    /// Owns the handlers of the present login's replies.
    std::unique_ptr<QObject> _attempt;
    /// What a stalled loading had not loaded when it was given up.
    QStringList _unloaded;
};

} // namespace kavo
