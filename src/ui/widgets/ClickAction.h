#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

/// The base of a component whose one job is done when a button is clicked.
class ClickAction : public Component {
    KAVO_BASE
    KAVO_REF(Button, button)

protected:
    virtual void OnClick() = 0;

    void OnCreated() override { On(button, &Button::clicked, &ClickAction::OnClick); }
};

} // namespace kavo
