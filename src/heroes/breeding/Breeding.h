#pragma once

#include "engine/widgets/Controls.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/cost/CoinCosts.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "net/routing/CommandNextServerResponseQueue.h"
#include "ui/controllers/UIMember.h"

namespace kavo {

/// Keeps the two parents, "BreedingHeroes". It starts empty at each opening and closing of its window, and after
/// a breeding it lowers the parents' counts until the server's roster shows them.
class BreedingHeroesSelector : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Reset(); }
    void Reset() const;
    void OnSelectHero() const;
    void CheckSelection() const;
    void OnBreedingSuccess() const;

    qint64 _noneHeroId = 0;
};

/// Empties one place of the parents.
class BreedingHeroEraser : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, eraseButton)
    KAVO_FIELD(int, slotIndex)

private:
    void OnCreated() override;
};

/// Shows the parents on cards, and their models facing each other.
class BreedingHeroesPresenter : public Component {
    KAVO_COMPONENT
    KAVO_LIST(HeroVisual, heroVisuals)
    /// Points in world units.
    KAVO_FIELD(QVariantList, heroPositions)
    KAVO_FIELD(QPointF, heroScale, 1.22, 1.22)

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override { HideAllModels(); }
    void Reshow() const;
};

/// What breeding the parents costs: the price of each one's next breeding, summed.
class BreedingCostCalculator : public CoinCostCalculator {
    KAVO_COMPONENT

    const CoinCost& Cost() const { return _coinCost; }

private:
    void OnCreated() override;
    void Calculate();

    CoinCost _coinCost;
};

/// Lets the breeding button be used while both parents are picked, breeding is allowed, and the player can pay.
class BreedingButton : public Component, public ICoinCostUpdateViewer {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(BreedingCostCalculator, costCalculator)

    void UpdateView(const CoinCost& cost) override;

private:
    void OnCreated() override;
    void Reflect();

    CoinCost _coinCost;
};

/// The popup that asks before a breeding, and starts it.
class BreedingConfirmPopupController : public Dovrel::UIFramework::Member::UIMember {
    KAVO_COMPONENT
    KAVO_REF(Button, okButton)

private:
    void OtherActionOnAwake() override;
};

/// The popup that tells how breeding works.
class BreedingInfoPopupController : public Dovrel::UIFramework::Member::UIMember {
    KAVO_COMPONENT
};

/// Says the level that both parents need.
class BreedingLevelText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// Shows the way to the bred hero after a breeding, until a parent is picked again.
class OpenBreededHeroButton : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

/// Shows the hero that the last breeding made.
class ReceiveBreedHeroHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroVisual)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Show();

    bool _isFirstUpdated = false;
};

/// Puts the parents' lowered counts back into a roster that does not show the breeding yet.
class AccuracyHeroBreedingFieldCommand : public ICommand {
public:
    void Execute() override;
};

} // namespace kavo
