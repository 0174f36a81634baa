#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "ui/widgets/ClickAction.h"

namespace kavo {

/// How a button-state setter applies its verdict: by showing the button, or by letting it be pressed.
KAVO_ENUM(MysteryChestTypeSetter, Active = 0, Interactable = 1)
/// Which part of a chest's price a text reads.
KAVO_ENUM(TokenType, Energy = 0, Pebran = 1)

namespace SandBox::MysteryChest {
/// A number of chests that a button offers to open.
class NumberChestOpenRequester : public SceneData {
    KAVO_DATA
    KAVO_FIELD(int, numberChest)

public:
    static QString Channel() { return EventName::UI::Select<NumberChestOpenRequester>(); }
    /// The number last chosen; null before any.
    static const NumberChestOpenRequester* Chosen();
};
} // namespace SandBox::MysteryChest
using SandBox::MysteryChest::NumberChestOpenRequester;

/// Keeps the chest screen's figures fresh: at each showing, every three seconds while shown, and after every
/// opening and claim. A good claim is shown as the chest reply that `claimFragmentByLuckyPoint` holds.
class GetMysteryChestRequestHandler : public Component {
    KAVO_COMPONENT
    /// A whole reply frame.
    KAVO_FIELD(QString, claimFragmentByLuckyPoint)
    KAVO_ACTION(getMysteryChestInfoRequest, GetMysteryChestInfoRequest)

public:
    static constexpr int SecondUpdate = 3;

    static void GetMysteryChestInfoRequest();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClaimByLuckyPoint();
    void OnSecond(int second);

    bool _isCalculateMysteryChestRateUpdate = false;
};

/// Chooses how many chests to open.
class NumberMysteryChestRequestButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_REF(NumberChestOpenRequester, numberChestRequest)

private:
    void OnClick() override { Bus::Emit(NumberChestOpenRequester::Channel(), QPointer(numberChestRequest)); }
};

/// Writes the number of chests chosen.
class NumberMysteryChestRequestText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, stringDefault, "-")
    KAVO_FIELD(QString, stringFormat, "{0}")

private:
    void OnCreated() override { Listen(NumberChestOpenRequester::Channel(), &NumberMysteryChestRequestText::Redraw); }
    void OnEnabled() override { Redraw(); }
    void Redraw();
};

/// Writes the price of one chest and of ten, in energy and in Pebran.
class MysteryChestRequireToken : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, simpleEnergyText)
    KAVO_REF(Label, simplePebranText)
    KAVO_REF(Label, multiEnergyText)
    KAVO_REF(Label, multiPebranText)
    KAVO_FIELD(QString, stringDefault)
    KAVO_FIELD(QString, stringFormat, "{0}")

public:
    static constexpr int MultiChests = 10;

    static int GetPrice(TokenType token);

private:
    void OnCreated() override;
    void OnEnabled() override { Redraw(); }
    void Redraw();
};

/// The base of the setters that allow a chest button by the last chest information.
class ChestButtonSetter : public Component {
    KAVO_BASE
    KAVO_REF(Button, button)
    KAVO_FIELD(MysteryChestTypeSetter, stage, MysteryChestTypeSetter::Interactable)

protected:
    virtual void Redraw() = 0;
    void Apply(bool verdict);

private:
    void OnEnabled() override;
};

/// Allows opening a number of chests while the player can pay for them, may open chests and land is left. Without a
/// number of its own it stands for the number last chosen, as the buttons that open chests again do.
class MysteryChestButtonByMaterialSetter : public ChestButtonSetter {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(NumberChestOpenRequester, numberChestRequest)

private:
    void Redraw() override;
};

/// Opens the chosen number of chests.
class OpenMysteryChestButton : public ClickAction {
    KAVO_COMPONENT

private:
    void OnClick() override;
};

/// The base of the texts and shades that follow the chest information while shown.
class ChestInfoWidget : public Component {
    KAVO_BASE

protected:
    virtual void Redraw() = 0;

private:
    void OnEnabled() override;
};

/// Writes the land fragments that the chests still hold against all they began with.
class RemainingFragmentsText : public ChestInfoWidget {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, stringDefault, "-/-")
    KAVO_FIELD(QString, stringFormat, "{0:N0}/{1:N0}")

private:
    void Redraw() override;
};

/// Writes the lucky points against what a claim takes, lit once there are enough.
class MyLuckyPointText : public ChestInfoWidget {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, stringDefault, "-/-")
    KAVO_FIELD(QString, stringFormat, "{0:N0}/{1:N0}")
    KAVO_FIELD(QColor, normalColor)
    KAVO_FIELD(QColor, highlightColor)

private:
    void Redraw() override;
};

/// Shades the part of a picture that the lucky points have not yet earned, from the top.
class ShadowClaimFragment : public ChestInfoWidget {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, shadow)
    /// The shade's full height.
    KAVO_FIELD(qreal, height)

private:
    void OnCreated() override { shadow->setHeight(height); }
    void Redraw() override;
};

/// Allows a claim once there are enough lucky points and land is left.
class ButtonByLuckyPointSetter : public ChestButtonSetter {
    KAVO_COMPONENT

private:
    void Redraw() override;
};

/// Trades the lucky points for their reward.
class ClaimByLuckyPointButton : public ClickAction {
    KAVO_COMPONENT

private:
    void OnClick() override;
};

} // namespace kavo
