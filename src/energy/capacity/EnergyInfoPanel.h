#pragma once

#include "engine/graphics/Label.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// Announces the popup that explains energy.
class EnergyDetailPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// One cell of the energy table.
class EnergyExchangeView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, contentText)

    void UpdateExchangeViews(int value, const QColor& color);
};

/// Builds, once, the table of what energy a hero of each star regains and spends.
class EnergyInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, starOfHeroParent)
    KAVO_REF(QQuickItem, recharge4HoursParent)
    KAVO_REF(QQuickItem, consumeEnergyPvEParent)
    KAVO_FIELD(QColor, defaultTextColor)
    KAVO_FIELD(QColor, yellowTextColor)
    KAVO_REF(QQmlComponent, exchangeViewTemplate)

private:
    void OnEnabled() override;
    void UpdateView();
    void AddCell(QQuickItem* column, int value, const QColor& color) const;

    bool _isHadContent = false;
};

} // namespace kavo
