/*
 * Takes tree care from the sliders to the server. Slider counts go to bus slots, the price texts
 * turn them into a total per currency, and the buy button setter compares those totals with the
 * player's balance. A buy click stores an order in another slot, the confirm text shows it, and
 * SetTotalFruits sends it as two requests and empties the count slots. Most widgets also read
 * their slot or tree when enabled, so they need not exist when an event is published.
 */
#include "trees/care/TreeCareWidgets.h"

#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "net/services/NetworkService.h"
#include "trees/record/CarePrices.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeCareServices.h"

namespace kavo {
namespace {

using Trees = GetListTreeServerService;

// A missing slider counts as 0, so a popup with a single slider can use the same sums.
int WholeValue(const Slider* slider) {
    return slider ? Saturate<int>(slider->Value()) : 0;
}

const QString& CountSlot(CareTreeType type) {
    return type == CareTreeType::Water ? EventName::Select::Watering : EventName::Select::Fertilizing;
}

int ChosenCount(CareTreeType type) {
    return Bus::DataOr<int>(CountSlot(type));
}

const QString& PriceSlot(MoneyType currency) {
    return currency == MoneyType::VeKo ? EventName::Select::CareTreeVekoPrice : EventName::Select::CareTreePebranPrice;
}

int Balance(MoneyType currency) {
    return NetworkService::PlayerInfo().inventory.GetMoney(currency);
}

/// A price of 0 buys nothing, and a balance equal to the price pays it.
bool CanPay(MoneyType currency) {
    const int price = Bus::DataOr<int>(PriceSlot(currency));
    return price > 0 && price <= Balance(currency);
}

// Gives nothing while the list's reply is an error, even if a tree is still selected; the callers
// then leave their widgets as they are.
std::optional<Tree> SelectedFarmTree() {
    return Trees::Response().IsError() ? std::nullopt : Tree::Selected();
}

} // namespace

void CareTreeSliderSetter::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListTree, &CareTreeSliderSetter::Refresh);
    ListenWhileEnabled(EventName::Select::Tree, &CareTreeSliderSetter::Refresh);
    Refresh();
}

void CareTreeSliderSetter::Refresh() {
    if (const std::optional<Tree> tree = SelectedFarmTree()) {
        // The care left is negative when health or the used fertilisings exceed their limit, so it
        // is raised to 0. Health 4 of 7 allows 3 waterings; health 8 of 7 gives -1 and therefore
        // 0.
        const int most =
            std::max(0, careTreeType == CareTreeType::Water ? tree->NumberWatering() : tree->NumberFertilizing());
        slider->SetMaxValue(most);
        maxText->SetText(QString::number(most));
    }
}

void CareTreePrice::OnCreated() {
    // Overwrites a count that an earlier widget may have left in the slot. Publish then puts in
    // the slider's own value on enabling and on each move.
    Bus::Emit(CountSlot(careTreeType), 0);
    On(slider, &Slider::valueChanged, &CareTreePrice::Publish);
}

void CareTreePrice::Publish() {
    Bus::Emit(CountSlot(careTreeType), WholeValue(slider));
}

void CareTreePriceText::OnEnabled() {
    // The total covers both kinds of care, so a change of either count has to work it out again.
    ListenWhileEnabled(EventName::Select::Watering, &CareTreePriceText::Refresh);
    ListenWhileEnabled(EventName::Select::Fertilizing, &CareTreePriceText::Refresh);
    Refresh();
}

void CareTreePriceText::Refresh() {
    const int price =
        CarePrices::In(moneyType).Total(ChosenCount(CareTreeType::Water), ChosenCount(CareTreeType::Fertilizing));
    // The price goes to the bus as well as the label because CanPay reads it from the slot.
    // Without this line the buy buttons would not follow the sliders.
    Bus::Emit(PriceSlot(moneyType), price);
    text->SetText(Format(textFormat, price));
}

void CareTreeBuyButtonSetter::OnEnabled() {
    ListenWhileEnabled(EventName::Select::CareTreeVekoPrice, &CareTreeBuyButtonSetter::Refresh);
    ListenWhileEnabled(EventName::Select::CareTreePebranPrice, &CareTreeBuyButtonSetter::Refresh);
    // Money can change while the price stands still, so the inventory is followed as well as the
    // two price slots.
    ListenWhileEnabled(EventName::Inventory::Change, &CareTreeBuyButtonSetter::Refresh);
    Refresh();
}

void CareTreeBuyButtonSetter::Refresh() {
    const bool vekoPays = CanPay(MoneyType::VeKo);
    const bool pebranPays = CanPay(MoneyType::Pebran);
    // Each widget passes itself along with its verdict. CareTreePopupSetter does the same for its
    // pay buttons, by a rule about the tree instead of the money.
    veko->SetAllowedBy(this, vekoPays);
    pebran->SetAllowedBy(this, pebranPays);
    // Unlike in CanPay, a price of 0 counts as covered here, so an empty choice brings no warning
    // to a player with no money. With prices 50 VeKo and 80 Pebran against balances of 60 and 70,
    // VeKo may pay, yet the warning shows because Pebran falls short.
    const bool bothCover = Bus::DataOr<int>(PriceSlot(MoneyType::VeKo)) <= Balance(MoneyType::VeKo) &&
                           Bus::DataOr<int>(PriceSlot(MoneyType::Pebran)) <= Balance(MoneyType::Pebran);
    SetActive(note, bothCover);
    SetActive(warning, !bothCover);
}

void CareTreePopupSetter::OnEnabled() {
    for (const QString& event :
         {EventName::Server::GetListTree, EventName::Server::WateringTree, EventName::Server::FertilizingTree,
          EventName::Select::Watering, EventName::Select::Fertilizing}) {
        ListenWhileEnabled(event, &CareTreePopupSetter::Evaluate);
    }
    // Evaluate returns early without a usable tree, so this start state is what the player sees in
    // that case.
    SetActive(wateringSlider, true);
    SetActive(wateringLimitText, false);
    Evaluate();
}

void CareTreePopupSetter::Evaluate() {
    const std::optional<Tree> tree = SelectedFarmTree();
    if (!tree) {
        return;
    }
    // At full health and with 5 or more fertilisings used there is nothing left to buy. A tree at
    // 7 of 7 health with 5 used blocks payment; with 4 used, payment depends on the sliders.
    const bool isCaredFor = tree->maxHealthPoint - tree->healthPoint <= 0 && tree->numberLimitFertilizing > 4;
    // The choice is measured against each slider's own minimum, not against 0, and one slider
    // above its minimum is enough to pay.
    const bool isNothingChosen = WholeValue(wateringSlider) == Saturate<int>(wateringSlider->MinValue()) &&
                                 WholeValue(fertilizingSlider) == Saturate<int>(fertilizingSlider->MinValue());
    veko->SetAllowedBy(this, !isCaredFor && !isNothingChosen);
    pebran->SetAllowedBy(this, !isCaredFor && !isNothingChosen);
    const bool needsWater = tree->healthPoint < Tree::DefaultMaxHealth;
    SetActive(wateringSlider, needsWater);
    SetActive(wateringLimitText, !needsWater);
    const bool takesFertiliser = tree->numberLimitFertilizing < Tree::DefaultFertilizingsPerDay;
    SetActive(fertilizingSlider, takesFertiliser);
    SetActive(fertilizingLimitText, !takesFertiliser);
}

void CareTreeDeactiveButton::OnCreated() {
    On(water, &Slider::valueChanged, &CareTreeDeactiveButton::Refresh);
    On(fertilizer, &Slider::valueChanged, &CareTreeDeactiveButton::Refresh);
    Refresh();
}

void CareTreeDeactiveButton::Refresh() {
    // Compares the raw slider values, so a fraction below 1 still counts as nothing.
    const bool isNothing = water->Value() < 1 && fertilizer->Value() < 1;
    button->SetAllowedBy(this, !isNothing);
    // The blur setting supplies the duration and easing in both directions; just the target
    // opacity switches to the normal setting.
    const FadeSetting& blur = *fadeConfig->blur;
    const qreal opacity = isNothing ? blur.visible : fadeConfig->normal->visible;
    // Both fades go into one Replace call, since a second call would take the place of the first
    // fade.
    _session.Replace({Tweens::Fade(text, opacity, blur.duration).SetEase(blur.ease),
                      Tweens::Fade(icon, opacity, blur.duration).SetEase(blur.ease)});
}

void CareTreeBuyButton::OnCreated() {
    On(button, &Button::clicked, [this] {
        const int waterings = WholeValue(water);
        const int fertilizings = WholeValue(fertilizer);
        // The total is worked out from the same two counts that go into the order, not read from
        // the price slot, so the parts of an order belong together. Nothing is sent yet; that
        // waits for SetTotalFruits.
        Bus::Emit(EventName::Select::CareTreeConfig,
                  CareTree{currency, CarePrices::In(currency).Total(waterings, fertilizings), waterings, fertilizings});
    });
}

void SelectedTreeFruitQuantityText::OnCreated() {
    for (Slider* slider : {wateringSlider, fertilizingSlider}) {
        // Either slider may be absent; Refresh then counts its care as 0 through WholeValue.
        if (slider) {
            On(slider, &Slider::valueChanged, &SelectedTreeFruitQuantityText::Refresh);
        }
    }
}

void SelectedTreeFruitQuantityText::Refresh() {
    if (const Config::TreeConfig* config = FindTreeConfig()) {
        // Widening the counts before multiplying keeps a large product from overflowing an int. At
        // 2 fruits per watering and 5 per fertilising, 3 waterings and 1 fertilising give 11.
        const qint64 fruits = qint64{WholeValue(wateringSlider)} * config->general.numberFruitPerWatering +
                              qint64{WholeValue(fertilizingSlider)} * config->general.numberFruitPerFertilizing;
        text->SetText(Format(textFormat, fruits));
    }
}

void SetCareMoneyText::OnEnabled() {
    // CarePrices::In answers 0 without a configuration, so this check keeps a price of 0 from
    // appearing as if care were free.
    if (FindTreeConfig()) {
        const auto unit = [this](MoneyType currency) {
            const CarePrices prices = CarePrices::In(currency);
            return careTreeType == CareTreeType::Water ? prices.watering : prices.fertilizing;
        };
        veko->SetText(Format(textFormat, unit(MoneyType::VeKo)));
        pebran->SetText(Format(textFormat, unit(MoneyType::Pebran)));
    }
}

void CareTreeFeatureSetter::OnCreated() {
    // Uses Listen rather than ListenWhileEnabled, so the picture follows a new selection even
    // while this widget is disabled.
    Listen(EventName::Select::Tree, &CareTreeFeatureSetter::Refresh);
    Refresh();
}

void CareTreeFeatureSetter::Refresh() {
    if (const std::optional<Tree> tree = Tree::Selected()) {
        SetActive(feature, tree->faction == static_cast<int>(element));
    }
}

void CareTreeConfirmPopupText::OnEnabled() {
    ListenWhileEnabled(EventName::Select::CareTreeConfig, &CareTreeConfirmPopupText::Refresh);
    Refresh();
}

void CareTreeConfirmPopupText::Refresh() {
    // Shows the total fixed at the buy click, so the question names the ordered price even if the
    // sliders have moved since. Without an order the text stays as it is.
    if (const std::optional<CareTree> order = Bus::Data<CareTree>(EventName::Select::CareTreeConfig)) {
        text->SetText(Format(textFormat, order->total, EnumName(order->currency)));
    }
}

void SetTotalFruits::OnCreated() {
    On(button, &Button::clicked, &SetTotalFruits::Send);
}

void SetTotalFruits::Send() {
    if (Trees::Response().IsError()) {
        return;
    }
    const std::optional<Tree> tree = Tree::Selected();
    const std::optional<CareTree> order = Bus::Data<CareTree>(EventName::Select::CareTreeConfig);
    // Counts and currency come from the stored order and the id from the current selection, so
    // both must be present.
    if (tree && order) {
        WateringTreeServerService::SendRequest({tree->id, order->currency, order->watering});
        FertilizingTreeServerService::SendRequest({tree->id, order->currency, order->fertilizing});
    }
    // Runs even if no tree or order was found, but not after the early return above. With the
    // slots empty ChosenCount falls back to 0, enabled price texts publish 0, and CanPay then
    // refuses both currencies.
    Bus::Emit(EventName::Select::Fertilizing, std::any());
    Bus::Emit(EventName::Select::Watering, std::any());
}

void CurrentCareTreeResultFruitsText::OnCreated() {
    Listen(EventName::Server::WateringTree, &CurrentCareTreeResultFruitsText::Refresh);
    Listen(EventName::Server::FertilizingTree, &CurrentCareTreeResultFruitsText::Refresh);
    Refresh();
}

void CurrentCareTreeResultFruitsText::Refresh() {
    // Gives up only when both replies are errors, because one successful kind of care is enough to
    // have fruits to show.
    if (WateringTreeServerService::Response().IsError() && FertilizingTreeServerService::Response().IsError()) {
        return;
    }
    const Fruits fruits = LastCareFruits();
    silverText->SetText(Format(textFormat, fruits.SILVER));
    goldText->SetText(Format(textFormat, fruits.GOLD));
}

void CareTreeExtraFruitsText::OnEnabled() {
    // Read once per enabling; no listener follows a later change of the tree.
    if (const std::optional<Tree> tree = Tree::Selected()) {
        text->SetText(
            Format(textFormat, fruitType == FruitType::Gold ? tree->ExtraGoldFruits() : tree->ExtraSilverFruits()));
    }
}

void CareTreeButtonFade::OnEnabled() {
    ListenWhileEnabled(EventName::Select::ActiveTree, &CareTreeButtonFade::Refresh);
    Refresh();
}

void CareTreeButtonFade::Refresh() {
    // An empty slot leaves the opacity alone. Otherwise the derived class names the item to fade
    // through Target, and an inactive tree gets the blur opacity.
    if (const std::optional<bool> isActive = Bus::Data<bool>(EventName::Select::ActiveTree)) {
        const FadeSetting& blur = *fadeConfig->blur;
        const qreal opacity = *isActive ? fadeConfig->normal->visible : blur.visible;
        _session.Replace({Tweens::Fade(Target(), opacity, blur.duration).SetEase(blur.ease)});
    }
}

KAVO_REGISTER(CareTreeType, CareTreeSliderSetter, CareTreePrice, CareTreePriceText, CareTreeBuyButtonSetter,
              CareTreePopupSetter, CareTreeDeactiveButton, CareTreeBuyButton, SelectedTreeFruitQuantityText,
              SetCareMoneyText, CareTreeFeatureSetter, CareTreeConfirmPopupText, SetTotalFruits,
              CurrentCareTreeResultFruitsText, CareTreeExtraFruitsText, CareTreeButtonFade, CareTreeButtonIcon,
              CareTreeButtonText)

} // namespace kavo

#include "moc_TreeCareWidgets.cpp"
