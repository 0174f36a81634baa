#pragma once

#include "core/events/EventName.h"
#include "engine/widgets/Controls.h"
#include "inventory/items/BoxItemViews.h"
#include "inventory/items/FragmentItemViews.h"

namespace kavo {

namespace Config {
struct Inventory;
} // namespace Config

/// What the inventory's actions check: counts against prices and the player's Pebran and Kavo.
namespace InventoryRules {

/// Null while the player is logged out or the configuration is refused.
const Config::Inventory* Prices();
/// Null only while the configuration is refused.
const Config::Inventory* HeldPrices();
bool CanAfford(qint64 pebran, qint64 kavo);
bool IsValidAssemble(const FragmentItemInfo& fragment);
/// `packs` packs of `fragmentMultiple` fragments each, at the price of one pack times `packs`.
bool IsValidPack(const FragmentItemInfo& fragment, int fragmentMultiple, int packs);
/// One pack for a slider at 0, two at 1, and so on.
int PacksOf(qreal sliderValue);

} // namespace InventoryRules

/// The base of a member that guards a button.
class ButtonMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Button, button)

protected:
    void ShowDefault() { Allow(false); }
    void Allow(bool allowed) { button->SetAllowedBy(this, allowed); }
};

/// A member whose verdict hangs on the player's balances: it shows its last record again whenever a balance changes,
/// also while its own object is hidden, since the verdict is what may show it.
template <class Core, class Base>
class BalanceMemberOf : public MemberOf<Core, Base> {
public:
    void UpdateDefault() override {
        _last.reset();
        MemberOf<Core, Base>::UpdateDefault();
    }

protected:
    void OnCreated() override {
        MemberOf<Core, Base>::OnCreated();
        this->Listen(EventName::Inventory::Change, [this] {
            if (_last) {
                this->UpdateView(*_last);
            }
        });
    }
    void Remember(const typename Core::Record& record) { _last = record; }

private:
    std::optional<typename Core::Record> _last;
};

/// A member that leaves out some kinds of fragments.
#define KAVO_IGNORE_TYPES                                                                                              \
    KAVO_FIELD(QList<int>, ignoreTypeList)                                                                             \
public:                                                                                                                \
    bool IsIgnoreType(int type) const {                                                                                \
        return ignoreTypeList.contains(type);                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:

/// Lets the player assemble while there are enough fragments, Pebran and Kavo.
class FragmentAssembleButtonInteractSetter : public BalanceMemberOf<FragmentItemCoreView, ButtonMember> {
    KAVO_COMPONENT
    KAVO_IGNORE_TYPES

public:
    void UpdateView(const FragmentItemInfo& fragment) override;
};

/// Warns that assembling is out of reach.
class FragmentItemInsufficientBalanceActiveSetter : public BalanceMemberOf<FragmentItemCoreView, ActiveMember> {
    KAVO_COMPONENT

    void UpdateView(const FragmentItemInfo& fragment) override;
    /// Whether the warning is due: too few fragments, or too little of either token.
    static bool IsValidBalanceAssemble(const FragmentItemInfo& fragment);
};

/// Writes one token's part of a price, or `defaultString` when it does not apply.
class FragmentPriceText : public MemberOf<FragmentItemCoreView, TextMember> {
    KAVO_BASE
    Q_PROPERTY(QString formatString MEMBER textFormat)

public:
    FragmentPriceText() { defaultString = "-"; }

    void UpdateDefault() override { text->SetText(Format(textFormat, defaultString)); }
    void UpdateView(const FragmentItemInfo& fragment) override;

protected:
    /// None when the price does not apply.
    virtual std::optional<qint64> Price(const Config::Inventory& prices, const FragmentItemInfo& fragment) const = 0;
};

class FragmentItemAssemblePebranText : public FragmentPriceText {
    KAVO_COMPONENT
    KAVO_IGNORE_TYPES

    std::optional<qint64> Price(const Config::Inventory& prices, const FragmentItemInfo& fragment) const override;
};

class FragmentItemAssembleKavoText : public FragmentPriceText {
    KAVO_COMPONENT
    KAVO_IGNORE_TYPES

    std::optional<qint64> Price(const Config::Inventory& prices, const FragmentItemInfo& fragment) const override;
};

/// The price of one pack.
class FragmentItemPackPebranText : public FragmentPriceText {
    KAVO_COMPONENT

    std::optional<qint64> Price(const Config::Inventory& prices, const FragmentItemInfo& fragment) const override;
};

class FragmentItemPackKavoText : public FragmentPriceText {
    KAVO_COMPONENT

    std::optional<qint64> Price(const Config::Inventory& prices, const FragmentItemInfo& fragment) const override;
};

/// Lets the player start packing while there are fragments for one pack.
class PackButtonActiveSetter : public MemberOf<FragmentItemCoreView, ButtonMember> {
    KAVO_COMPONENT
    KAVO_FIELD(int, fragmentMultiple, 10)

    void UpdateView(const FragmentItemInfo& fragment) override;
};

/// The base of the pack checks that follow the slider.
class SliderPackMember : public ViewMember {
    KAVO_BASE
    KAVO_REF(Slider, slider)
    KAVO_FIELD(int, fragmentMultiple, 10)

protected:
    int Packs() const { return InventoryRules::PacksOf(slider->Value()); }

    std::optional<FragmentItemInfo> _lastFragment;
};

/// Lets the player pack as many packs as the slider asks for, while fragments and tokens reach.
class FragmentPackButtonInteractSetter : public MemberOf<FragmentItemCoreView, SliderPackMember> {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_IGNORE_TYPES

public:
    void UpdateDefault() override { button->SetAllowedBy(this, false); }
    void UpdateView(const FragmentItemInfo& fragment) override;
    void SliderValueChanged(float /*value*/) { Check(); }
    bool IsValidPack() const;

private:
    void OnCreated() override;
    void Check() { button->SetAllowedBy(this, IsValidPack()); }
};

/// Warns that there are too few fragments for one pack.
class InsufficientBalanceFragmentsActiveSetter : public MemberOf<FragmentItemCoreView, ActiveMember> {
    KAVO_COMPONENT
    KAVO_FIELD(int, fragmentMultiple, 10)

    void UpdateView(const FragmentItemInfo& fragment) override;
};

/// Warns that the packs that the slider asks for are out of reach.
class InsufficientBalancePackActiveSetter : public MemberOf<FragmentItemCoreView, SliderPackMember> {
    KAVO_COMPONENT

public:
    void UpdateDefault() override { SetActive(Object(), false); }
    void UpdateView(const FragmentItemInfo& fragment) override;
    void SliderValueChanged(float /*value*/) { Check(); }
    bool IsValidBalancePack() const;

private:
    void OnCreated() override;
    void Check();
};

/// Puts the pack slider back to one pack at every new pick.
class FragmentPackageSliderReset : public MemberOf<FragmentItemCoreView> {
    KAVO_COMPONENT
    KAVO_REF(Slider, slider)

    void UpdateDefault() override { slider->SetValue(0); }
    void UpdateView(const FragmentItemInfo& /*fragment*/) override { slider->SetValue(0); }
};

/// Lets the player open a box, or unpack a pack, while both tokens reach its price.
class ButtonInteractableByInsufficientBalanceSetter : public BalanceMemberOf<BoxItemCoreView, ButtonMember> {
    KAVO_COMPONENT
    KAVO_FIELD(BoxItemType, boxItemType, BoxItemType::Box)

    void UpdateView(const BoxItemInfo& box) override;
    bool IsValidBalance(const BoxItemInfo& box) const;
};

#undef KAVO_IGNORE_TYPES

} // namespace kavo
