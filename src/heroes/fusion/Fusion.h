#pragma once

#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "heroes/art/BodyPartSets.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisualImages.h"
#include "heroes/cost/CoinCosts.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "ui/controllers/AScreenController.h"
#include "ui/widgets/Reflectors.h"

namespace kavo {

/// Keeps the fusion pair, "FusionHeroes": the main hero, then the support. It starts empty at each opening.
class FusionHeroesSelector : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Reset() const;
    void OnSelectHero() const;
    void CheckSelection() const;

    qint64 _nonHeroId = 0;
    HeroIds _nonHeroList;
};

/// Empties one place of the fusion pair.
class FusionHeroSelectEraser : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, eraseButton)
    KAVO_FIELD(int, slotIndex)

private:
    void OnCreated() override;
};

/// Shows the fusion pair on cards, and their models while the window is open.
class FusionHeroesPresenter : public Component {
    KAVO_COMPONENT
    KAVO_LIST(HeroVisual, heroVisuals)
    KAVO_LIST(ShowHeroModelRequestAsset, showHeroModelRequests)

private:
    void OnStarted() override;
    void OnEnabled() override { Reshow(); }
    void OnDisabled() override { HideAllModels(); }
    void Reshow();

    bool _isStarted = false;
};

/// What fusing the main hero up to the next star costs.
class FusionCostCalculator : public CoinCostCalculator {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void Calculate();
};

/// Lets the fusion button be used while both places are filled, fusion is allowed, and the player can pay.
class FusionButtonInteractiveSetter : public Component, public ICoinCostUpdateViewer {
    KAVO_COMPONENT
    KAVO_REF(ButtonInteractReflector, buttonReflector)
    KAVO_REF(FusionCostCalculator, costCalculator)

    void UpdateView(const CoinCost& cost) override;

private:
    void OnCreated() override;

    CoinCost _coinCost;
};

/// Fuses the pair.
class FusionButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// Remembers the main hero as it is before the fusion, for the result to compare.
class SaveLastFusionHeroButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// What the next star brings the main hero: its cap and the body parts that rise.
class HeroFusionInfo : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Label, currentStarText)
    KAVO_REF(Label, nextStarText)
    KAVO_REF(Label, currentLevelText)
    KAVO_REF(Label, nextLevelText)
    KAVO_REF(Label, numberBodyPartsText)
    KAVO_FIELD(QString, stringDefault)

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;
};

/// The popup that tells how fusion works.
class FusionInfoPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// One body part of a hero: the drawing and name of its stat, the stat, and the part's level on its rarity.
class StatCellView : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(BodyPartImage, image)
    KAVO_OPTIONAL_REF(Label, nameText)
    KAVO_OPTIONAL_REF(BodyPartLocalizeSet, nameSet)
    KAVO_OPTIONAL_REF(Label, valueText)
    KAVO_OPTIONAL_REF(BodyPartFormatSet, valueFormatSet)
    KAVO_OPTIONAL_REF(Label, levelText)
    KAVO_OPTIONAL_REF(Picture, bodyPartBackground)
    KAVO_OPTIONAL_REF(RarityArtConfig, bodyPartBackgroundArtSet)
    KAVO_OPTIONAL_REF(Picture, levelBackground)
    KAVO_OPTIONAL_REF(RarityArtConfig, levelBackgroundArtSet)

    void UpdateView(int bodyPartIndex, const HeroResponse& hero);
};

/// A body part that the fusion raised, before and after.
class ChangedBodyPartCellView : public Component {
    KAVO_COMPONENT
    KAVO_LIST(StatCellView, statCellView)

    void UpdateView(int bodyPartIndex, const HeroList& heroes);
};

/// The result of the last fusion: the main hero before and after, and the body parts that rose.
class FusionResultHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, newHeroVisual)
    KAVO_REF(HeroVisual, oldHeroVisual)
    KAVO_REF(RecyclingList, changedStatsScroller)
    KAVO_REF(QQmlComponent, changedBodyPartCellViewTemplate)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Load();

    QList<int> _changedStats;
    HeroResponse _oldHero;
    HeroResponse _newHero;
    bool _isFirstUpdate = false;
};

} // namespace kavo
