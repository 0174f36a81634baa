#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// While its object is active, loads the scenes of every frame's screens, a few each frame, so that a screen's first
/// opening makes its objects and loads nothing. It sits on the loading screen, which stays for seconds in any case.
class ScreenPreloader : public Component {
    KAVO_COMPONENT
    /// Milliseconds of a frame that loading may take; one scene is loaded in each frame at least.
    KAVO_FIELD(double, budgetMs, 4)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void LoadSome();

    QStringList _waiting;
};

} // namespace kavo
