#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "wallet/CoinCost.h"
#endif

namespace kavo {

/// Shows a two-token cost.
class ICoinCostUpdateViewer {
public:
    virtual ~ICoinCostUpdateViewer() = default;

    virtual void UpdateView(const CoinCost& cost) = 0;
};

namespace CoinCostUtils {

/// Whether the player holds both amounts.
bool IsEnoughCoinCost(const CoinCost& cost);

} // namespace CoinCostUtils

/// Works out a cost and hands it to its viewers, in the order in which they registered. Whenever a balance changes it
/// hands them the last cost again, so that what the player can pay follows the wallet and not only the choice.
class CoinCostCalculator : public Component {
    KAVO_COMPONENT

    void AddCallbackUpdateView(ICoinCostUpdateViewer* viewer) { _onUpdateView.append(viewer); }

protected:
    /// The first cost also starts the watch on the balances.
    void UpdateViewers(const CoinCost& cost);

private:
    QList<ICoinCostUpdateViewer*> _onUpdateView;
    std::optional<CoinCost> _lastCost;
};

/// Writes both amounts of the cost.
class CoinCostPanel : public Component, public ICoinCostUpdateViewer {
    KAVO_COMPONENT
    KAVO_REF(CoinCostCalculator, costCalculator)
    KAVO_REF(Label, pebranText)
    KAVO_REF(Label, kavoText)

    void UpdateView(const CoinCost& cost) override;

private:
    void OnCreated() override { costCalculator->AddCallbackUpdateView(this); }
};

/// Shows its object while the player cannot pay the cost.
class CoinCostInsufficientBalanceText : public Component, public ICoinCostUpdateViewer {
    KAVO_COMPONENT
    KAVO_REF(CoinCostCalculator, costCalculator)
    KAVO_FIELD(bool, isActiveDefault)

    void UpdateView(const CoinCost& cost) override { SetActive(Object(), !CoinCostUtils::IsEnoughCoinCost(cost)); }

private:
    void OnCreated() override;
};

} // namespace kavo
