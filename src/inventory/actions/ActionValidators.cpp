/*
 * Judges whether the picked fragment or box can be assembled, packed or opened, and turns the
 * answer into button states, warnings and price texts. A pick reaches a widget through UpdateView,
 * and the tests in InventoryRules set counts against the configured prices and the player's two
 * balances. Those tests read the configuration without checking it, so Prices or HeldPrices has to
 * pass first. Widgets whose answer depends on balances keep their last record and judge it again
 * when a balance changes, and the pack ones also when the slider moves.
 */
#include "inventory/actions/ActionValidators.h"

#include "engine/core/Saturate.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace InventoryRules {

const Config::Inventory* HeldPrices() {
    return LoadGameConfigServerService::Response().IsError() ? nullptr : &GameConfig().inventory;
}

const Config::Inventory* Prices() {
    return NetworkService::IsNotLogged() ? nullptr : HeldPrices();
}

bool CanAfford(qint64 pebran, qint64 kavo) {
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    return balances.GetMoney(MoneyType::Pebran) >= pebran && balances.GetMoney(MoneyType::Kavo) >= kavo;
}

bool IsValidAssemble(const FragmentItemInfo& fragment) {
    const Config::Inventory::ItemPrice price = GameConfig().inventory.GetPriceToAssemble(fragment.type);
    return fragment.count >= fragment.numberOfRequestsToCombine && CanAfford(price.pebran, price.kavo);
}

// Scales the needs with the packs: 3 packs of 10 need 30 fragments, and a pack price of 5 Pebran
// becomes 15. The products saturate, since a wrapped one could turn small or negative and let an
// impossible pack through.
bool IsValidPack(const FragmentItemInfo& fragment, int fragmentMultiple, int packs) {
    const Config::Inventory::ItemPrice price = GameConfig().inventory.GetPriceToPack(fragment.type);
    return fragment.count >= SaturatingMultiply<qint64>(fragmentMultiple, packs) &&
           CanAfford(SaturatingMultiply(price.pebran, qint64{packs}), SaturatingMultiply(price.kavo, qint64{packs}));
}

// The cast drops the fraction before 1 is added, so a slider at 2.7 gives 3 packs.
int PacksOf(qreal sliderValue) {
    return Saturate<int>(static_cast<qint64>(sliderValue)) + 1;
}

} // namespace InventoryRules

void FragmentAssembleButtonInteractSetter::UpdateView(const FragmentItemInfo& fragment) {
    Remember(fragment);
    // HeldPrices must pass before IsValidAssemble reads the prices. Login is not part of this
    // test, unlike in the warning below, which uses Prices.
    Allow(InventoryRules::HeldPrices() && !IsIgnoreType(fragment.type) && InventoryRules::IsValidAssemble(fragment));
}

void FragmentItemInsufficientBalanceActiveSetter::UpdateView(const FragmentItemInfo& fragment) {
    Remember(fragment);
    Show(InventoryRules::Prices() && IsValidBalanceAssemble(fragment));
}

bool FragmentItemInsufficientBalanceActiveSetter::IsValidBalanceAssemble(const FragmentItemInfo& fragment) {
    // True means that assembling is not possible, the reverse of what the name suggests, as the
    // result switches the warning on.
    return !InventoryRules::IsValidAssemble(fragment);
}

void FragmentPriceText::UpdateView(const FragmentItemInfo& fragment) {
    const Config::Inventory* prices = InventoryRules::Prices();
    const std::optional<qint64> price = prices ? Price(*prices, fragment) : std::nullopt;
    // Tests whether there is a price, not its amount: a price of 0 is written as a number, and a
    // missing one falls back to the default text.
    if (!price) {
        UpdateDefault();
        return;
    }
    text->SetText(Format(textFormat, Format("{0:N0}", *price)));
}

std::optional<qint64> FragmentItemAssemblePebranText::Price(const Config::Inventory& prices,
                                                            const FragmentItemInfo& fragment) const {
    return IsIgnoreType(fragment.type) ? std::nullopt : std::optional(prices.GetPriceToAssemble(fragment.type).pebran);
}

std::optional<qint64> FragmentItemAssembleKavoText::Price(const Config::Inventory& prices,
                                                          const FragmentItemInfo& fragment) const {
    return IsIgnoreType(fragment.type) ? std::nullopt : std::optional(prices.GetPriceToAssemble(fragment.type).kavo);
}

std::optional<qint64> FragmentItemPackPebranText::Price(const Config::Inventory& prices,
                                                        const FragmentItemInfo& fragment) const {
    return prices.GetPriceToPack(fragment.type).pebran;
}

std::optional<qint64> FragmentItemPackKavoText::Price(const Config::Inventory& prices,
                                                      const FragmentItemInfo& fragment) const {
    return prices.GetPriceToPack(fragment.type).kavo;
}

void PackButtonActiveSetter::UpdateView(const FragmentItemInfo& fragment) {
    // Compares the fragments with one pack and leaves the tokens out: with a multiple of 10, a
    // count of 9 refuses and 10 allows.
    Allow(InventoryRules::Prices() && fragment.count >= fragmentMultiple);
}

void FragmentPackButtonInteractSetter::OnCreated() {
    MemberOf::OnCreated();
    On(slider, &Slider::valueChanged, &FragmentPackButtonInteractSetter::SliderValueChanged);
    Listen(EventName::Inventory::Change, &FragmentPackButtonInteractSetter::Check);
}

void FragmentPackButtonInteractSetter::UpdateView(const FragmentItemInfo& fragment) {
    if (IsIgnoreType(fragment.type)) {
        // Forgetting the fragment makes IsValidPack false, so a later slider move or balance
        // change cannot enable the button for an ignored type.
        _lastFragment.reset();
        button->SetAllowedBy(this, false);
        return;
    }
    _lastFragment = fragment;
    Check();
}

bool FragmentPackButtonInteractSetter::IsValidPack() const {
    return _lastFragment && InventoryRules::HeldPrices() &&
           InventoryRules::IsValidPack(*_lastFragment, fragmentMultiple, Packs());
}

void InsufficientBalanceFragmentsActiveSetter::UpdateView(const FragmentItemInfo& fragment) {
    // The mirror of PackButtonActiveSetter while both have the same fragmentMultiple; each has its
    // own field, so a change to one has to be made to the other.
    Show(InventoryRules::Prices() && fragment.count < fragmentMultiple);
}

void InsufficientBalancePackActiveSetter::OnCreated() {
    MemberOf::OnCreated();
    On(slider, &Slider::valueChanged, &InsufficientBalancePackActiveSetter::SliderValueChanged);
    Listen(EventName::Inventory::Change, &InsufficientBalancePackActiveSetter::Check);
}

void InsufficientBalancePackActiveSetter::UpdateView(const FragmentItemInfo& fragment) {
    if (!InventoryRules::Prices()) {
        SetActive(Object(), false);
        return;
    }
    _lastFragment = fragment;
    Check();
}

bool InsufficientBalancePackActiveSetter::IsValidBalancePack() const {
    // With nothing picked this is false, so no warning shows before the first pick.
    return _lastFragment && !InventoryRules::IsValidPack(*_lastFragment, fragmentMultiple, Packs());
}

void InsufficientBalancePackActiveSetter::Check() {
    // Prices is tested again here because slider moves and balance changes arrive without passing
    // through UpdateView.
    SetActive(Object(), InventoryRules::Prices() && IsValidBalancePack());
}

void ButtonInteractableByInsufficientBalanceSetter::UpdateView(const BoxItemInfo& box) {
    Remember(box);
    Allow(InventoryRules::Prices() && IsValidBalance(box));
}

bool ButtonInteractableByInsufficientBalanceSetter::IsValidBalance(const BoxItemInfo& box) const {
    // One widget serves one kind, so a pack disables a widget set up for boxes, and the other way
    // round.
    if (box.boxItemType != boxItemType) {
        return false;
    }
    const Config::Inventory& prices = GameConfig().inventory;
    const Config::Inventory::ItemPrice price =
        boxItemType == BoxItemType::Pack ? prices.GetPriceToUnpack(box.type) : prices.GetPriceToUnbox(box.type);
    return InventoryRules::CanAfford(price.pebran, price.kavo);
}

KAVO_REGISTER(FragmentAssembleButtonInteractSetter, FragmentItemInsufficientBalanceActiveSetter,
              FragmentItemAssemblePebranText, FragmentItemAssembleKavoText, FragmentItemPackPebranText,
              FragmentItemPackKavoText, PackButtonActiveSetter, FragmentPackButtonInteractSetter,
              InsufficientBalanceFragmentsActiveSetter, InsufficientBalancePackActiveSetter, FragmentPackageSliderReset,
              ButtonInteractableByInsufficientBalanceSetter)

} // namespace kavo

#include "moc_ActionValidators.cpp"
