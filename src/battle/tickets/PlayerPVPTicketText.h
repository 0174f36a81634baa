#pragma once

#include "engine/graphics/Label.h"

namespace kavo {

/// The player's PvP tickets, following every change of a balance.
class PlayerPVPTicketText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultValue, "-----")

private:
    void OnCreated() override { text->SetText(defaultValue); }
    void OnEnabled() override;
    void UpdateView();
};

} // namespace kavo
