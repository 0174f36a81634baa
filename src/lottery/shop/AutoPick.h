#pragma once

#include "engine/widgets/Controls.h"
#include "ui/views/MemberViews.h"

namespace kavo {

/// Hands a slider's value to its members, shifted by `minValue`; a value below 0 shows their defaults.
class SliderCoreView : public CoreView<float> {
    KAVO_COMPONENT
    KAVO_FIELD(float, minValue)
    /// Unset, the slider that it sits on.
    KAVO_OPTIONAL_REF(Slider, slider)

    Slider& Bar() const { return *_slider; }

private:
    void Validate() override;
    void OnCreated() override;

    Slider* _slider = nullptr;
};

/// The base of a slider's texts.
class SliderTextMember : public MemberOf<SliderCoreView, TextMember> {
    KAVO_BASE
    KAVO_FIELD(QString, textDefault)

    void UpdateDefault() override { text->SetText(textDefault); }

protected:
    SliderCoreView& Core() const { return *CoreOfMember(); }
};

/// The count that the slider stands at.
class SliderCountText : public SliderTextMember {
    KAVO_COMPONENT

    void UpdateView(const float& value) override { Show(value); }
};

/// The count at the slider's far end.
class SliderMaxCountText : public SliderTextMember {
    KAVO_COMPONENT

    void UpdateView(const float& value) override;
};

/// The count at the slider's near end.
class SliderStartCountText : public SliderTextMember {
    KAVO_COMPONENT

    void UpdateView(const float& value) override;
};

/// What the tickets that the slider stands at cost.
class TicketPriceBySliderText : public SliderTextMember {
    KAVO_COMPONENT

    void UpdateView(const float& value) override;
};

/// Enables a button, or else shows its object, by whether the player can pay for the tickets that the slider stands at.
class BuyTicketInsufficientBalance : public MemberOf<SliderCoreView> {
    KAVO_COMPONENT
    KAVO_FIELD(bool, isActiveOnEnoughCost)
    KAVO_OPTIONAL_REF(Button, button)

    void UpdateDefault() override;
    void UpdateView(const float& value) override;

private:
    void OnCreated() override;
    void Reflect(bool on);

    std::optional<float> _value;
};

/// Picks the first heroes that are not yet tickets, as many as the slider says, and without the limit of picking by
/// hand.
class AutoBuyLotteryTicketPopupHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(SliderCoreView, slider)
    KAVO_REF(Button, button)

    static void SendRequestCheckExistLotteryLuckyNumberToday();

private:
    void OnCreated() override;
    void OnEnabled() override { SendRequestCheckExistLotteryLuckyNumberToday(); }
    void Reload();
    void Pick();

    QList<qint64> _toSelectHeroIds;
};

} // namespace kavo
