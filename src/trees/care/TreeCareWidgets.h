#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "heroes/art/BodyPartInfo.h"
#include "trees/record/Tree.h"
#include "ui/effects/EffectSettings.h"
#include "ui/effects/TweenSession.h"

namespace kavo {

KAVO_ENUM(CareTreeType, Water = 0, Fertilizing = 1)

/// Lets a slider go as far as the selected tree can still be cared for today.
class CareTreeSliderSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(CareTreeType, careTreeType)
    KAVO_REF(Slider, slider)
    KAVO_REF(Label, maxText)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Publishes the count that a slider has chosen.
class CareTreePrice : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(CareTreeType, careTreeType)
    KAVO_REF(Slider, slider)

private:
    void OnCreated() override;
    void OnEnabled() override { Publish(); }
    void Publish();
};

/// What the chosen care costs in one currency; it publishes the price for the pay buttons.
class CareTreePriceText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(MoneyType, moneyType)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
    void Refresh();
};

/// Lets each currency pay only a price that its balance covers, and says whether both do.
class CareTreeBuyButtonSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, veko)
    KAVO_REF(Button, pebran)
    KAVO_REF(QQuickItem, note)
    KAVO_REF(QQuickItem, warning)

private:
    void OnEnabled() override;
    void Refresh();
};

/// Hides what the selected tree cannot take, and lets the pay buttons act only on a care that it can.
class CareTreePopupSetter : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, wateringSlider)
    KAVO_REF(Slider, fertilizingSlider)
    KAVO_REF(QQuickItem, wateringLimitText)
    KAVO_REF(QQuickItem, fertilizingLimitText)
    KAVO_REF(Button, veko)
    KAVO_REF(Button, pebran)

private:
    void OnEnabled() override;
    void Evaluate();
};

/// Greys out a button while both sliders stand at nothing.
class CareTreeDeactiveButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, water)
    KAVO_REF(Slider, fertilizer)
    KAVO_REF(Button, button)
    KAVO_REF(QQuickItem, text)
    KAVO_REF(QQuickItem, icon)
    KAVO_REF(FadeConfig, fadeConfig)

private:
    void OnCreated() override;
    void Refresh();

    TweenSession _session;
};

/// Orders the chosen care, to be paid in one currency.
class CareTreeBuyButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Slider, water)
    KAVO_REF(Slider, fertilizer)
    KAVO_FIELD(MoneyType, currency)
    KAVO_REF(Label, text)

private:
    void OnCreated() override;
};

/// How many fruits the chosen care should bring.
class SelectedTreeFruitQuantityText : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(Slider, wateringSlider)
    KAVO_OPTIONAL_REF(Slider, fertilizingSlider)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// What one care of a kind costs in each currency.
class SetCareMoneyText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(CareTreeType, careTreeType)
    KAVO_REF(Label, veko)
    KAVO_REF(Label, pebran)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// Shows a picture of an element while the selected tree is of it.
class CareTreeFeatureSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Element, element, Element::Metal)
    KAVO_REF(QQuickItem, feature)

private:
    void OnCreated() override;
    void Refresh();
};

/// Asks whether the player means to pay the order's price.
class CareTreeConfirmPopupText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0} {1}")

private:
    void OnEnabled() override;
    void Refresh();
};

/// Sends the ordered care of the selected tree: both commands, also one with nothing to do.
class SetTotalFruits : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)

private:
    void OnCreated() override;
    void Send();
};

/// The fruits that the last care brought.
class CurrentCareTreeResultFruitsText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, silverText)
    KAVO_REF(Label, goldText)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnCreated() override;
    void Refresh();
};

/// The fruits of a kind that the selected tree has beyond those of its last care.
class CareTreeExtraFruitsText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(FruitType, fruitType)
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, textFormat, "{0}")

private:
    void OnEnabled() override;
};

/// Fades the base of a care control while the selected tree is inactive.
class CareTreeButtonFade : public Component {
    KAVO_BASE
    KAVO_REF(FadeConfig, fadeConfig)

protected:
    virtual QQuickItem* Target() const = 0;

private:
    void OnEnabled() override;
    void Refresh();

    TweenSession _session;
};

class CareTreeButtonIcon : public CareTreeButtonFade {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, icon)

private:
    QQuickItem* Target() const override { return icon; }
};

class CareTreeButtonText : public CareTreeButtonFade {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, text)

private:
    QQuickItem* Target() const override { return text; }
};

} // namespace kavo
