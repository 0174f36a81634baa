/*
 * Carries the tree sale from its countdown to the reveal of the bought trees, as small components
 * that mostly meet on the Bus and in the services' last responses. A reply about the sale becomes
 * a BuyTreeStage, and that stage opens a screen. There the slider gives the quantity,
 * BuyTreeButton compares it with the remaining count and opens a popup, and the confirmation hands
 * the same quantity to the wallet. HaveNewTree then plays the decoration and reloads the reveal
 * popup. The quantity has to be published before it is compared or confirmed.
 */
#include "trees/sale/TreeSaleWidgets.h"

#include "core/clock/TimeManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "trees/services/GetListTreeServerService.h"
#include "trees/services/TreeNoticeServices.h"
#include "trees/services/TreeSaleServices.h"
#include "ui/feedback/ToastData.h"
#include "wallet/chain/Web3Controller.h"

namespace kavo {
namespace {

// The label, the price and the published quantity all read the slider through here, so they agree
// on the count. A value outside int's range is clamped instead of overflowing in the conversion.
int Quantity(const Slider* slider) {
    return Saturate<int>(slider->Value());
}

void AskAboutSale(bool isCheckWhitelist) {
    CheckWhiteListBuyTreeService::SendRequest(isCheckWhitelist, NetworkService::PlayerInfo().address);
}

} // namespace

void GetTreeEventTime::OnCreated() {
    On(button, &Button::clicked, [] { AskAboutSale(false); });
}

void TreeEventCheckButton::OnCreated() {
    On(button, &Button::clicked, [] { AskAboutSale(true); });
}

std::optional<QString> TreeEventCountDownText::StartText(const QString& info) {
    // Tested before the length, so that a closed sale's notice is neither turned down nor cut.
    if (info.contains("Close")) {
        return info;
    }
    constexpr int Fraction = 5;
    if (info.size() <= Fraction) {
        return std::nullopt;
    }
    // "2030-05-01T10:00:00.000Z" becomes "2030-05-01 10:00:00": the last five characters, ".000Z",
    // go. The copy is needed because replace() edits its string in place.
    return QString(info).replace('T', ' ').chopped(Fraction);
}

void TreeEventCountDownText::OnCreated() {
    // Shut from the start; the countdown tick opens it once no time is left.
    button->SetAllowedBy(this, false);
    Listen(EventName::Server::SetEventTime, &TreeEventCountDownText::UpdateEventTimer);
}

void TreeEventCountDownText::OnDisabled() {
    TimeManager::Instance()->RemoveEvent(this, &TreeEventCountDownText::UpdateTimeCountdown);
}

void TreeEventCountDownText::UpdateEventTimer() {
    SetTimeEvent();
    TimeManager::Instance()->AddEvent(this, &TreeEventCountDownText::UpdateTimeCountdown);
}

void TreeEventCountDownText::SetTimeEvent() {
    const auto& sale = CheckWhiteListBuyTreeService::Response();
    // Tests that a countdown exists, not its value, so a start that is 0 seconds away still counts
    // as readable. Otherwise the empty text makes StartText return nothing, and the label falls
    // back to defaultEventText.
    const bool isReadable = sale && sale->GetStartTimeCountdown();
    SetTimeText(isReadable ? sale->info : QString());
}

void TreeEventCountDownText::SetTimeText(const QString& info) {
    eventTime->SetText(StartText(info).value_or(defaultEventText));
}

void TreeEventCountDownText::UpdateTimeCountdown(int /*secondOfDay*/) {
    const auto& sale = CheckWhiteListBuyTreeService::Response();
    const qint64 left = sale ? sale->GetStartTimeCountdown().value_or(0) : 0;
    if (left > 0) {
        button->SetAllowedBy(this, false);
        SetActive(countDownObject, true);
        countDown->SetText(TimeManager::FormattedSeconds(Saturate<int>(left)));
        return;
    }
    countDown->SetText("00:00:00");
    // The countdown takes itself off the clock once it is over. UpdateEventTimer puts it back when
    // the component is enabled again or a new event time arrives.
    TimeManager::Instance()->RemoveEvent(this, &TreeEventCountDownText::UpdateTimeCountdown);
    button->SetAllowedBy(this, true);
    SetActive(countDownObject, false);
}

// Derives the stage from two countdowns and returns nothing unless both can be read. The end is
// tested first, so a sale that is over is TimeOut whatever the whitelist says. With 600 seconds to
// the end, a whitelist countdown of -1 gives WhiteListEnd, while 0 still gives WhiteListStart.
// SoldOut is not decided here.
std::optional<BuyTreeStage> TreeEventTimeSetter::GetEventStage() {
    const auto& sale = CheckWhiteListBuyTreeService::Response();
    const std::optional<qint64> end = sale ? sale->GetEndTimeCountdown() : std::nullopt;
    const std::optional<qint64> whitelist = sale ? sale->GetWhiteListCountdown() : std::nullopt;
    if (!end || !whitelist) {
        return std::nullopt;
    }
    if (*end <= 0) {
        return BuyTreeStage::TimeOut;
    }
    return *whitelist < 0 ? BuyTreeStage::WhiteListEnd : BuyTreeStage::WhiteListStart;
}

void TreeEventTimeSetter::OnCreated() {
    Listen(EventName::Server::CheckWhiteListBuyTree, [] {
        if (const std::optional<BuyTreeStage> stage = GetEventStage()) {
            Bus::Emit(EventName::Server::BuyTreeStage, *stage);
        } else {
            // The tap on the way in would open nothing.
            ToastData{CheckWhiteListBuyTreeService::Unreadable, ToastLevel::Danger}.Show();
        }
    });
}

void TreeEventStageChecked::OnCreated() {
    Listen(EventName::Server::BuyTreeStage, &TreeEventStageChecked::CheckWhitelisted);
}

void TreeEventStageChecked::CheckWhitelisted() {
    const auto& sale = CheckWhiteListBuyTreeService::Response();
    const std::optional<BuyTreeStage> stage = Bus::Data<BuyTreeStage>(EventName::Server::BuyTreeStage);
    if (!sale || !stage) {
        return;
    }
    switch (*stage) {
    // The player's own permission counts only in this stage; once the whitelist period has ended,
    // the buying screen opens without looking at canOpen.
    case BuyTreeStage::WhiteListStart:
        (sale->canOpen ? buyTreeScreenRequest : notInWhiteListScreenRequest)->SendRequest();
        break;
    case BuyTreeStage::WhiteListEnd:
        buyTreeScreenRequest->SendRequest();
        break;
    case BuyTreeStage::SoldOut:
        soldOutScreenRequest->SendRequest();
        break;
    case BuyTreeStage::TimeOut:
        timeOutScreenRequest->SendRequest();
        break;
    }
}

void PreOpenTreePresenter::OnCreated() {
    On(open, &Button::clicked, &PreOpenTreePresenter::Play);
    Listen(EventName::Server::HaveNewTree, &PreOpenTreePresenter::Play);
}

void PreOpenTreePresenter::Play() {
    // Enabling and HaveNewTree can both start the show; stopping the running one first keeps two
    // routines from switching the same items.
    StopRoutines();
    StartRoutine(ShowDecor());
}

// Runs in two phases around one wait. First the image fades and grows in while the images and
// texts take the hidden setting; after showDuration seconds the settings are swapped and the info
// panel is shown.
Routine PreOpenTreePresenter::ShowDecor() {
    SetActive(decor, true);
    SetActive(infoPanel, false);
    const FadeSetting& normal = *fadeConfig->normal;
    const FadeSetting& hidden = *fadeConfig->invincible;
    const FadeSetting& grow = *fadeConfig->scale;
    _tweenSession.Replace({Tweens::Fade(decorImage, normal.visible, showDuration).SetEase(normal.ease),
                           Tweens::Scale(decorImage, grow.scale, grow.duration).SetEase(grow.ease)});
    FadeAll(hidden);
    co_await Seconds(showDuration);
    SetActive(infoPanel, true);
    _tweenSession.Replace({Tweens::Fade(decorImage, hidden.visible, hidden.duration).SetEase(hidden.ease),
                           Tweens::Scale(decorImage, hidden.scale, hidden.duration).SetEase(hidden.ease)});
    FadeAll(normal);
    SetActive(decor, false);
}

void PreOpenTreePresenter::FadeAll(const FadeSetting& setting) {
    QList<Tween> fades;
    for (const QList<QQuickItem*>& items : {images, texts}) {
        for (QQuickItem* item : items) {
            fades.append(Tweens::Fade(item, setting.visible, setting.duration).SetEase(setting.ease));
        }
    }
    _tweenSession.Start(fades);
}

void CheckRemainingTreesButton::OnCreated() {
    On(button, &Button::clicked, [] { CheckRemainingTreesService::SendRequest(); });
}

void BuyTreePanel::OnCreated() {
    TreeList offers;
    for (const TreeOffer* offer : std::as_const(trees)) {
        // Only the faction and the fruit rate are set; the other fields keep Tree's defaults,
        // which lets the offers use the same cell view as real trees.
        offers.append(Tree{.faction = offer->faction, .fruitRate = offer->fruitRate});
    }
    scroller->Show<TreeCellView>(cellViewTemplate, offers, &TreeCellView::UpdateView);
}

void TreeQuantity::OnCreated() {
    // The first text comes from defaultValue, not from the slider; the slider is read only when
    // its value changes.
    text->SetText(Format(textFormat, defaultValue));
    On(slider, &Slider::valueChanged, [this] { text->SetText(Format(textFormat, Quantity(slider))); });
}

void BuyTreeButtonSetter::OnCreated() {
    On(slider, &Slider::valueChanged, &BuyTreeButtonSetter::SetButtonInteractable);
    // A balance can change while the slider rests, so the check also runs on each inventory
    // change.
    Listen(EventName::Inventory::Change, &BuyTreeButtonSetter::SetButtonInteractable);
}

void BuyTreeButtonSetter::PublishQuantity() {
    Bus::Emit(EventName::Select::TreeQuantity, Quantity(slider));
}

void BuyTreeButtonSetter::FirstTimeSetup() {
    // The prices have to be read before the button is judged, because the total is built from
    // them. This runs at each enabling, not just the first.
    SetupDefaultPrice();
    SetButtonInteractable();
}

void BuyTreeButtonSetter::SetupDefaultPrice() {
    // Without a login or a good config the earlier prices stay. The list is read by position:
    // entry 0 is the Solix price and entry 1 the BUsd price, each guarded by the list's size.
    if (!NetworkService::IsNotLogged() && !LoadGameConfigServerService::Response().IsError()) {
        const auto& prices = GameConfig().tree.price;
        if (prices.size() > 1) {
            _bUsd = prices[1].quantity;
        }
        if (!prices.isEmpty()) {
            _solix = prices[0].quantity;
        }
    }
}

BuyTreeButtonSetter::TreePrice BuyTreeButtonSetter::TotalPrice() const {
    const int count = Quantity(slider);
    // The Solix price is held in billionths, so it is multiplied first and divided last:
    // 1,500,000,000 times 3 gives 4, whereas dividing first would give 3. The BUsd price is used
    // as it stands. A product too large for qint64 stops at the limit instead of wrapping round to
    // a negative price.
    return {SaturatingMultiply<qint64>(_bUsd, count), SaturatingMultiply<qint64>(_solix, count) / OneBillion};
}

bool BuyTreeButtonSetter::IsEnoughBalance() const {
    Inventory& balances = NetworkService::PlayerInfo().inventory;
    const TreePrice price = TotalPrice();
    return balances.GetMoney(MoneyType::BUsd) >= price.BUsd && balances.GetMoney(MoneyType::Solix) >= price.Solix;
}

void BuyTreeButtonSetter::SetButtonInteractable() {
    const bool isEnough = IsEnoughBalance();
    SetActive(waringText, !isEnough);
    button->SetAllowedBy(this, isEnough);
}

// Returns nothing while the remaining count is unknown, which Choose takes as the sign to ask for
// it. With 5 trees left and 3 chosen the result is BuyTree, with 2 left and 3 chosen Insufficient,
// and with 0 left and 1 chosen SoldOut. A missing quantity gives Insufficient.
std::optional<TreesStage> BuyTreeButton::IsAvaiableTrees() {
    const std::optional<int> trees = Bus::Data<int>(EventName::Select::RemainingTree);
    if (!trees) {
        return std::nullopt;
    }
    const std::optional<int> quantity = Bus::Data<int>(EventName::Select::TreeQuantity);
    if (!quantity) {
        return TreesStage::Insufficient;
    }
    if (*trees >= *quantity) {
        return TreesStage::BuyTree;
    }
    return *trees <= SOLD_OUT ? TreesStage::SoldOut : TreesStage::Insufficient;
}

void BuyTreeButton::OnCreated() {
    On(button, &Button::clicked, &BuyTreeButton::Choose);
}

void BuyTreeButton::OnEnabled() {
    ListenWhileEnabled(EventName::Select::RemainingTree, &BuyTreeButton::OnCounted);
    // Told while the asking ends, so without asking whether it still runs.
    ListenWhileEnabled(EventName::Client::TreesUncounted, [this] {
        _goesOnWhenCounted = false;
        button->SetAllowedBy(this, true);
    });
    Refresh();
}

void BuyTreeButton::Refresh() {
    // Shut only while the count is on its way: a count that could not be learnt is asked for again by a tap.
    const bool isCounting = !Bus::Data<int>(EventName::Select::RemainingTree) && CheckRemainingTreesService::IsAsking();
    button->SetAllowedBy(this, !isCounting);
}

void BuyTreeButton::OnCounted() {
    Refresh();
    // The flag is cleared before Choose runs, so one tap is answered once, and Choose can set it
    // again if the count is still missing. A count that no tap here was waiting for only refreshes
    // the button.
    if (std::exchange(_goesOnWhenCounted, false)) {
        Choose();
    }
}

void BuyTreeButton::Choose() {
    if (auto* setter = Own<BuyTreeButtonSetter>()) {
        // Published at the tap, before the stage is worked out, because IsAvaiableTrees and the
        // popups' texts read the quantity from the Bus.
        setter->PublishQuantity();
    }
    const std::optional<TreesStage> stage = IsAvaiableTrees();
    if (!stage) {
        // Set before the request goes out, so that a TreesUncounted raised during the sending can
        // still clear it. Refresh comes after the request because it reads IsAsking to shut the
        // button.
        _goesOnWhenCounted = true;
        CheckRemainingTreesService::SendRequest();
        Refresh();
        return;
    }
    switch (*stage) {
    case TreesStage::BuyTree:
        buyTreePopup->SendFromControl();
        break;
    case TreesStage::SoldOut:
        soldOutTreePopup->SendFromControl();
        break;
    case TreesStage::Insufficient:
        insufficientTreePopup->SendFromControl();
        break;
    }
}

void InsufficientTreesText::OnEnabled() {
    if (const std::optional<int> trees = Bus::Data<int>(EventName::Select::RemainingTree)) {
        text->SetText(Format(textFormat, *trees));
    }
}

void ConfirmBuyTreeText::OnEnabled() {
    if (const std::optional<int> quantity = Bus::Data<int>(EventName::Select::TreeQuantity)) {
        // Three trees use the format and one tree the fixed text; a quantity below one leaves the
        // label as it was.
        if (*quantity > OneTree) {
            text->SetText(Format(textFormat, *quantity));
        } else if (*quantity == OneTree) {
            text->SetText(textDefault);
        }
    }
}

void ConfirmBuyTreeButton::OnCreated() {
    On(button, &Button::clicked, [] {
        // Read at the tap, so the wallet gets the quantity published last; if none was published,
        // nothing is sent.
        if (const std::optional<int> quantity = Bus::Data<int>(EventName::Select::TreeQuantity)) {
            Web3Controller::Instance()->RealTree().OpenTree(*quantity);
        }
    });
}

void OpenNewTreePopup::OnCreated() {
    ReloadData();
    On(openButton, &Button::clicked, &OpenNewTreePopup::ShowPreviousTree);
    Listen(EventName::Server::HaveNewTree, &OpenNewTreePopup::ReloadData);
}

void OpenNewTreePopup::OnEnabled() {
    ResetButton();
    // Reloads at each enabling until a load has set _firstUpdate; after that, new trees come in
    // through HaveNewTree.
    if (!_firstUpdate) {
        ReloadData();
    }
}

void OpenNewTreePopup::ResetButton() {
    SetActive(openButton, true);
    SetActive(closeButton, false);
}

// Starts the reveal at the last new tree. With three trees, index 2 is shown and 1 is kept for the
// next tap. With a single tree the index stays 0 and _firstUpdate is not set by this load. An
// error reply leaves the present reveal untouched.
void OpenNewTreePopup::ReloadData() {
    if (TreeHasChangedServerService::Response().IsError()) {
        return;
    }
    ResetButton();
    _trees = GetListTreeServerService::NewTrees();
    _currentViewTreeIndex = _trees.size() - 1;
    ShowTreeDetail(_trees.size() - 1);
    if (_currentViewTreeIndex != StopViewPoint) {
        --_currentViewTreeIndex;
        _firstUpdate = true;
    }
}

// The index is also the number of trees still to come, so index 2 puts 2 in the note. Index 0 is
// the last tree and swaps the open button for the close button. A negative index must return
// before at() is reached.
void OpenNewTreePopup::ShowTreeDetail(qsizetype index) {
    if (index < StopViewPoint) {
        // Nothing is left to show, or there was nothing: the way to the farm stays.
        note->SetText(textDefault);
        SetActive(openButton, false);
        SetActive(closeButton, true);
        Bus::Emit(EventName::Select::AllTreesOpened);
        return;
    }
    if (index >= OnlyTree) {
        note->SetText(Format(textNoteFormat, index));
    } else {
        note->SetText(textDefault);
        SetActive(openButton, false);
        SetActive(closeButton, true);
    }
    cellView->UpdateView(_trees.at(index));
}

void OpenNewTreePopup::ShowPreviousTree() {
    // Shows first and steps back afterwards: the stored index names the tree that the next tap
    // will show.
    ShowTreeDetail(_currentViewTreeIndex);
    --_currentViewTreeIndex;
}

void TreesOpened::OnEnabled() {
    // Enabling can happen many times; without the flag each one would add another click handler,
    // and a single tap would emit the event repeatedly.
    if (!std::exchange(_isBound, true)) {
        On(button, &Button::clicked, [] { Bus::Emit(EventName::Select::AllTreesOpened); });
    }
}

KAVO_REGISTER(BuyTreeStage, TreesStage, GetTreeEventTime, TreeEventCheckButton, TreeEventCountDownText,
              TreeEventTimeSetter, TreeEventStageChecked, PreOpenTreePresenter, CheckRemainingTreesButton, TreeOffer,
              BuyTreePanel, TreeQuantity, BuyTreeButtonSetter, BuyTreeButton, InsufficientTreesText, ConfirmBuyTreeText,
              ConfirmBuyTreeButton, OpenNewTreePopup, TreesOpened)

} // namespace kavo

#include "moc_TreeSaleWidgets.cpp"
