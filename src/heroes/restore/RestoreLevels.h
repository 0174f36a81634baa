#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "ui/controllers/AScreenController.h"
#include "ui/feedback/ToastData.h"

namespace kavo {

/// How many of a hero's lost levels the slider's share stands for; halves go to the even neighbour.
int RestoredLevels(const HeroResponse& hero, qreal share);
/// The price of raising a hero from one level to another: each tier's levels, and the target's tier once more.
qint64 RestoreLevelsPriceOf(int level, int restoreLevel);

/// The price of the levels that the slider chooses, from the tiers of the game configuration.
class RestoreLevelsPrice : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Label, pebranText)
    KAVO_REF(Slider, slider)
    KAVO_FIELD(QString, defaultString)

    qint64 RestorePrice() const { return _restorePrice; }
    /// Of raising the shown hero to that level.
    qint64 GetPrice(int restoreLevel) const;

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;

signals:
    /// After the slider or the hero has changed the price; whoever hears the slider alone may have read it before.
    void priceChanged();

private:
    void OnCreated() override;
    void Recompute();

    HeroResponse _heroResponse;
    qint64 _restorePrice = 0;
};

/// Moves the slider by one level up, or down for a negative `ratio`.
class ChangeLevelsHeroRestoreButton : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Slider, slider)
    KAVO_FIELD(float, ratio, 1)

    void UpdateDefault() override { button->SetAllowedBy(this, false); }
    void UpdateView(const HeroResponse& hero) override { _heroResponse = hero; }

private:
    void OnCreated() override;
    void OnEnabled() override { Reflect(); }
    void Step();
    void Reflect();

    HeroResponse _heroResponse;
};

class CurrentLevelSelectedHeroText : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultString)

    void UpdateDefault() override { text->SetText(defaultString); }
    void UpdateView(const HeroResponse& hero) override { text->SetText(QString::number(hero.level)); }
};

/// The level that the hero will have. It keeps the number, which is what the restore asks for.
class MaxLevelSelectedHeroText : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_REF(Slider, restoreLevelSlider)
    KAVO_FIELD(QString, defaultString)

    /// None while no hero is shown.
    std::optional<int> TargetLevel() const { return _targetLevel; }

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;

private:
    void OnCreated() override;
    void Refresh();

    std::optional<HeroResponse> _heroResponse;
    std::optional<int> _targetLevel;
};

/// Lets the restore be confirmed while it is allowed, costs something and can be paid.
class InteractableConfirmButton : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Slider, slider)
    KAVO_REF(RestoreLevelsPrice, restoreLevelsPrice)

    void UpdateDefault() override { button->SetAllowedBy(this, false); }
    void UpdateView(const HeroResponse& /*hero*/) override { Reflect(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Reflect();

    bool _hasHero = false;
};

/// Shows its object while the card holds a hero.
class ActiveBasedHeroVisualWidget : public MemberOf<HeroVisual> {
    KAVO_COMPONENT

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;

private:
    void OnEnabled() override;

    std::optional<HeroResponse> _heroResponse;
};

/// Sends the confirmed restore, and answers its reply with the balance and a toast.
class RestoreLevelsResponseHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(MaxLevelSelectedHeroText, restoreLevelText)
    KAVO_REF(RestoreLevelsPrice, restoreLevelsPrice)
    KAVO_REF(OridaneToastDataSet, toastDataSet)

    qint64 GetRestoreLevelsHeroID() const { return _idHeroRestoreLevelsRequested; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnConfirm();
    void OnReply();

    qint64 _idHeroRestoreLevelsRequested = 0;
    int _restoreLevel = 0;
    int _fee = 0;
};

/// Shows the hero picked for a restore on the window's card and stage.
class RestoreLevelsHeroPresenter : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, hero)
    KAVO_REF(ShowHeroModelRequestAsset, showHeroModelRequest)
    KAVO_REF(RestoreLevelsResponseHandler, restoreLevelsResponseHandler)

private:
    void OnEnabled() override;
    void OnDisabled() override { HideAllModels(); }
    void Show(qint64 heroId);
    void Reset();
};

/// The popup that asks before a restore.
class RestoreHeroLevelConfirmPopupController : public AKavoScreenController {
    KAVO_COMPONENT
    KAVO_REF(Button, confirmButton)

private:
    void OtherActionOnAwake() override;
};

} // namespace kavo

namespace kavo {

/// The restore on offer, as the restore window's slider sets it: the data of "RestoreLevelsHero".
struct RestoreLevelsOffer {
    qint64 heroId = 0;
    int level = 0;
    int restoredLevel = 0;
    qint64 price = 0;
};

/// Publishes the restore on offer for the popup that asks before it.
class RestoreLevelsOfferPublisher : public MemberOf<HeroVisual> {
    KAVO_COMPONENT
    KAVO_REF(Slider, slider)
    KAVO_REF(MaxLevelSelectedHeroText, restoreLevelText)
    KAVO_REF(RestoreLevelsPrice, restoreLevelsPrice)

    void UpdateDefault() override;
    void UpdateView(const HeroResponse& hero) override;

    /// After the price and the target, which it reads.
    int ExecutionOrder() const override { return -100; }

private:
    void OnCreated() override;
    void Publish();

    HeroResponse _heroResponse;
};

/// Writes the restore on offer: `textFormat` is given the level, the target level and the price.
class RestoreLevelsOfferText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0} {1} {2}")

private:
    void OnEnabled() override;
    void Refresh();
};

} // namespace kavo
