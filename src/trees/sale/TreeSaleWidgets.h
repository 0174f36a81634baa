#pragma once

#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "trees/treefarm/TreeCellView.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

KAVO_ENUM(BuyTreeStage, WhiteListStart = 1, WhiteListEnd = 2, SoldOut = 3, TimeOut = 4)
KAVO_ENUM(TreesStage, BuyTree = 0, SoldOut = 1, Insufficient = 2)

/// Asks the REST API when the sale starts.
class GetTreeEventTime : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// Asks the REST API which stage of the sale the player may enter.
class TreeEventCheckButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// When the sale starts, and the time left until then; its button opens only at the start.
class TreeEventCountDownText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, eventTime)
    KAVO_REF(Label, countDown)
    KAVO_REF(QQuickItem, countDownObject)
    KAVO_REF(Button, button)
    KAVO_FIELD(QString, defaultEventText)

    /// What the sale's `info` reads as: its date with the seconds' fraction cut, a closed sale's notice whole.
    static std::optional<QString> StartText(const QString& info);

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateEventTimer(); }
    void OnDisabled() override;
    void UpdateEventTimer();
    void SetTimeEvent();
    /// Shows when the sale starts, or `defaultEventText` while that cannot be read.
    void SetTimeText(const QString& info);
    void UpdateTimeCountdown(int secondOfDay);
};

/// Works out the sale's stage from its times, as the server's clock runs.
class TreeEventTimeSetter : public Component {
    KAVO_COMPONENT

    static std::optional<BuyTreeStage> GetEventStage();

private:
    void OnCreated() override;
};

/// Opens the screen of the sale's stage.
class TreeEventStageChecked : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIRequestAsset, buyTreeScreenRequest)
    KAVO_REF(UIRequestAsset, timeOutScreenRequest)
    KAVO_REF(UIRequestAsset, soldOutScreenRequest)
    KAVO_REF(UIRequestAsset, notInWhiteListScreenRequest)

private:
    void OnCreated() override;
    void CheckWhitelisted();
};

/// Plays the fair's decoration, then shows what it has to say.
class PreOpenTreePresenter : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, decor)
    KAVO_REF(QQuickItem, decorImage)
    KAVO_REF(QQuickItem, infoPanel)
    KAVO_LIST(QQuickItem, images)
    KAVO_LIST(QQuickItem, texts)
    KAVO_REF(Button, open)
    KAVO_REF(FadeConfig, fadeConfig)
    KAVO_FIELD(double, showDuration, 1)

private:
    void OnCreated() override;
    void OnEnabled() override { Play(); }
    void Play();
    Routine ShowDecor();
    void FadeAll(const FadeSetting& setting);

    TweenSession _tweenSession;
};

/// Asks how many trees are left.
class CheckRemainingTreesButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// A tree that the sale offers, as the scene describes it.
class TreeOffer : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, faction)
    KAVO_FIELD(int, fruitRate)
};

/// The trees on offer.
class BuyTreePanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)
    KAVO_LIST(TreeOffer, trees)

private:
    void OnCreated() override;
};

/// The number of trees that the slider has chosen.
class TreeQuantity : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, slider)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(qreal, defaultValue, 1)

private:
    void OnCreated() override;
};

/// Lets the player buy only trees that both balances cover, and warns when they do not.
class BuyTreeButtonSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(QQuickItem, waringText)
    KAVO_REF(Slider, slider)

    static constexpr qint64 OneBillion = 1'000'000'000;

    /// Publishes the chosen quantity.
    void PublishQuantity();

private:
    struct TreePrice {
        qint64 BUsd = 0;
        qint64 Solix = 0;
    };

    void OnCreated() override;
    void OnEnabled() override { FirstTimeSetup(); }
    void FirstTimeSetup();
    void SetupDefaultPrice();
    TreePrice TotalPrice() const;
    bool IsEnoughBalance() const;
    void SetButtonInteractable();

    qint64 _bUsd = 0;
    qint64 _solix = 0;
};

/// Leads to the confirmation, or tells the player that too few trees are left.
class BuyTreeButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(UIRequestAsset, buyTreePopup)
    KAVO_REF(UIRequestAsset, soldOutTreePopup)
    KAVO_REF(UIRequestAsset, insufficientTreePopup)

    static constexpr int SOLD_OUT = 0;

    static std::optional<TreesStage> IsAvaiableTrees();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _goesOnWhenCounted = false; }
    void Refresh();
    void Choose();
    void OnCounted();

    /// A tap found no count and asked for it again; the count that comes answers that tap.
    bool _goesOnWhenCounted = false;
};

/// How many trees are left, for a player who asked for more.
class InsufficientTreesText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// How many trees the player is about to buy.
class ConfirmBuyTreeText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")
    KAVO_FIELD(QString, textDefault)

    static constexpr int OneTree = 1;

private:
    void OnEnabled() override;
};

/// Hands the purchase to the wallet; the trees come with the server's notice.
class ConfirmBuyTreeButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
};

/// Reveals the trees just bought, one at a time and the last first.
class OpenNewTreePopup : public Component {
    KAVO_COMPONENT
    KAVO_REF(TreeCellView, cellView)
    KAVO_REF(Label, note)
    KAVO_REF(Button, openButton)
    KAVO_REF(Button, closeButton)
    KAVO_FIELD(QString, textNoteFormat, "{0}")
    KAVO_FIELD(QString, textDefault)

    static constexpr int OnlyTree = 1;
    static constexpr int StopViewPoint = 0;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ResetButton();
    void ReloadData();
    void ShowTreeDetail(qsizetype index);
    void ShowPreviousTree();

    TreeList _trees;
    qsizetype _currentViewTreeIndex = 0;
    bool _firstUpdate = false;
};

/// Says that every new tree has been seen.
class TreesOpened : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnEnabled() override;
    bool _isBound = false;
};

} // namespace kavo
