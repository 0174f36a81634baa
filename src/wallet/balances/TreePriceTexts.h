#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"

namespace kavo {

/// Shows what the trees counted by a slider cost in one token: the price of one tree until the slider moves.
class TreeTokenPriceText : public Component {
    KAVO_BASE
    KAVO_REF(Label, text)
    KAVO_REF(Slider, slider)
    KAVO_FIELD(QString, textFormat, "{0}")

protected:
    /// `row` is the token's place in the configured price list, and `unit` how much of its quantity is one token.
    TreeTokenPriceText(int row, qint64 unit) : _row(row), _unit(unit) {}

private:
    void OnCreated() override { On(slider, &Slider::valueChanged, &TreeTokenPriceText::OnValueChanged); }
    void OnEnabled() override { Setup(); }
    void Setup();
    void OnValueChanged();
    void ShowTotal();

    int _row;
    qint64 _unit;
    qint64 _quantity = 0;
    int _count = 1;
};

class SolixPriceText : public TreeTokenPriceText {
    KAVO_COMPONENT

    static constexpr qint64 OneBillion = 1'000'000'000;

    SolixPriceText() : TreeTokenPriceText(0, OneBillion) {}
};

class BUsdPriceText : public TreeTokenPriceText {
    KAVO_COMPONENT

    BUsdPriceText() : TreeTokenPriceText(1, 1) {}
};

} // namespace kavo
