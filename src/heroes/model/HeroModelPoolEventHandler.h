#pragma once

#include "heroes/model/OptimizeHeroModel.h"

namespace kavo {

/// Shows and hides pooled hero models as the bus asks.
class HeroModelPoolEventHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, heroModelTemplate)

    static QList<OptimizeHeroModel*>& PooledHeroModels();
    /// In world units; the origin for a hero that was never shown.
    static QPointF GetHandPositionHeroModel(qint64 heroId);

private:
    void OnCreated() override;
    Routine Show();
    static void HideAll();
    OptimizeHeroModel& TakeModel(qint64 heroId);
};

} // namespace kavo
