#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

/// Tells the player when a running battle has heard nothing from the server for far longer than a slow round, and
/// offers the way back to the hall. A battle that goes on keeps the player in it.
class BattleStallNotice : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, notice)
    KAVO_REF(Button, backButton)
    /// What goes when the notice comes: nothing may cover it.
    KAVO_LIST(UIRequestAsset, stallRequests)
    /// What takes the player from the battle to the hall.
    KAVO_LIST(UIRequestAsset, backRequests)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Heard();
    void Stall();
    void GoBack();

    Job _silence;
};

} // namespace kavo
