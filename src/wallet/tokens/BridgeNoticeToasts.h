#pragma once

#include "engine/scene/Component.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

/// Tells the player what the server says of the bridge, whichever screen is open; a notice in error says nothing.
class BridgeNoticeToasts : public Component {
    KAVO_COMPONENT
    KAVO_REF(ToastAsset, deposited)
    KAVO_REF(ToastAsset, withdrawn)
    KAVO_REF(ToastAsset, withdrawalCancelled)

private:
    void OnCreated() override;

    template <class Service>
    void Tell(const ToastAsset* toast);
};

} // namespace kavo
