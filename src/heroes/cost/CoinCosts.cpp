/*
 * Checks a two-token cost against the player's balances and hands costs to the viewers that
 * registered with a calculator. A viewer that registers late sees nothing until the next cost or
 * balance change.
 */
#include "heroes/cost/CoinCosts.h"

#include "core/events/EventName.h"
#include "core/utils/NumberUtils.h"
#include "net/services/NetworkService.h"

namespace kavo {

bool CoinCostUtils::IsEnoughCoinCost(const CoinCost& cost) {
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    // A balance equal to the price is enough, but each token must cover its own part.
    return balances.GetMoney(MoneyType::Kavo) >= cost.kavo && balances.GetMoney(MoneyType::Pebran) >= cost.pebran;
}

void CoinCostCalculator::UpdateViewers(const CoinCost& cost) {
    // The exchange returns the previous cost, which is empty on the first call alone, so the
    // balance listener is added once however many costs follow.
    if (!std::exchange(_lastCost, cost)) {
        Listen(EventName::Inventory::Change, [this] { UpdateViewers(*_lastCost); });
    }
    for (ICoinCostUpdateViewer* viewer : _onUpdateView) {
        viewer->UpdateView(cost);
    }
}

void CoinCostPanel::UpdateView(const CoinCost& cost) {
    pebranText->SetText(Utils::NumberUtils::FormattedNumber(cost.pebran));
    kavoText->SetText(Utils::NumberUtils::FormattedNumber(cost.kavo));
}

void CoinCostInsufficientBalanceText::OnCreated() {
    costCalculator->AddCallbackUpdateView(this);
    SetActive(Object(), isActiveDefault);
}

KAVO_REGISTER(CoinCostCalculator, CoinCostPanel, CoinCostInsufficientBalanceText)

} // namespace kavo

#include "moc_CoinCosts.cpp"
