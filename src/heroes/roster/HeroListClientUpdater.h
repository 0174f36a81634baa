#pragma once

#include "engine/scene/Component.h"
#include "ui/feedback/ToastData.h"

#ifndef Q_MOC_RUN
#include "battle/BattleMode.h"
#endif

namespace kavo {

/// Reloads or edits the roster whenever the server signals that heroes have changed.
class HeroListClientUpdater : public Component {
    KAVO_COMPONENT
    KAVO_REF(OridaneToastDataSet, toastDataSet)

private:
    void OnCreated() override;
};

/// Makes sure that its screen sees the roster of one battle mode.
class GetHeroListEventHandler : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(BattleMode, gameMode)

private:
    void OnEnabled() override;
};

} // namespace kavo
