/*
 * Fills the three columns of the energy table from the configured rows, at the first enabling or
 * configuration event that finds the player logged in and rows present.
 */
#include "energy/capacity/EnergyInfoPanel.h"

#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

void EnergyExchangeView::UpdateExchangeViews(int value, const QColor& color) {
    contentText->SetText(QString::number(value));
    contentText->SetColor(color);
}

void EnergyInfoPanel::OnEnabled() {
    UpdateView();
    ListenWhileEnabled(EventName::Server::LoadGameConfig, &EnergyInfoPanel::UpdateView);
}

void EnergyInfoPanel::UpdateView() {
    const auto& rows = GameConfig().energy.star_energy;
    // Cells are appended, so a second pass would duplicate the table; a later configuration
    // therefore does not change it.
    if (_isHadContent || NetworkService::IsNotLogged() || rows.isEmpty()) {
        return;
    }
    // One cell per column for each row keeps the columns aligned.
    for (const auto& row : rows) {
        AddCell(starOfHeroParent, row.star, defaultTextColor);
        AddCell(recharge4HoursParent, row.energy_gen_per_time, yellowTextColor);
        AddCell(consumeEnergyPvEParent, row.energy_per_pve, yellowTextColor);
    }
    // Set only after filling, so an attempt that came too early is repeated.
    _isHadContent = true;
}

void EnergyInfoPanel::AddCell(QQuickItem* column, int value, const QColor& color) const {
    // The template must hold an EnergyExchangeView, as the result is used at once.
    FindComponentBelow<EnergyExchangeView>(Scene::Instantiate(exchangeViewTemplate, column))
        ->UpdateExchangeViews(value, color);
}

KAVO_REGISTER(EnergyDetailPopupController, EnergyExchangeView, EnergyInfoPanel)

} // namespace kavo

#include "moc_EnergyInfoPanel.cpp"
