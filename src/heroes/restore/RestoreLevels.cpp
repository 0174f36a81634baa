/*
 * Runs the screen on which a player buys back a hero's lost levels. One slider sets the share of
 * lost levels to restore; the price, target level, step buttons, confirm button and published
 * offer all follow it. Confirming travels over the bus to RestoreLevelsResponseHandler, which
 * takes the target and price from the widgets, remembers them and sends the request. A successful
 * reply deducts the remembered fee and makes the presenter show the hero again.
 */
#include "heroes/restore/RestoreLevels.h"

#include "core/utils/NumberUtils.h"
#include "engine/core/Saturate.h"
#include "heroes/restore/RestoreHeroLevelServerService.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/roster/SelectHeroClientService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"

#include <cmath>

namespace kavo {

// Price and target text both use this rounding, so they agree on the level. Halves go to the even
// number in the default rounding mode: 5 lost levels at 0.5 make 2.5 and give 2, 7 make 3.5 and
// give 4.
int RestoredLevels(const HeroResponse& hero, qreal share) {
    const float levels = static_cast<float>(hero.maxLevel - hero.level) * static_cast<float>(share);
    return static_cast<int>(std::nearbyint(levels));
}

void RestoreLevelsPrice::OnCreated() {
    MemberOf::OnCreated();
    On(slider, &Slider::valueChanged, &RestoreLevelsPrice::Recompute);
}

// Takes the level to reach, not the number of levels to add.
qint64 RestoreLevelsPrice::GetPrice(int restoreLevel) const {
    return RestoreLevelsPriceOf(_heroResponse.level, restoreLevel);
}

// Walks the price rows in list order, each continuing from the level where the last one stopped,
// so the rows must ascend. Take rows 1 to 10 at 5 and 11 to 20 at 8, restoring from 8 to 12: the
// first row covers 8 to 11 for 15, the second 11 to 12 for 8, and the target's own row adds 8
// more, 31 in total. An unchanged level costs 0.
qint64 RestoreLevelsPriceOf(int from, int restoreLevel) {
    qint64 level = from;
    if (restoreLevel == level) {
        return 0;
    }
    qint64 price = 0;
    const auto& rows = GameConfig().restoreLevel.restore_level_price;
    for (const auto& row : rows) {
        if (level < row.max_level && level < restoreLevel) {
            // A row reaches one past its max_level, so the next row starts at its own first level;
            // the target cuts it short.
            const qint64 reached = std::min<qint64>(restoreLevel, qint64{row.max_level} + 1);
            price = SaturatingAdd(price, SaturatingMultiply(row.pebrans_per_level, reached - level));
            level = reached;
        }
    }
    const auto tier = std::ranges::find_if(
        rows, [&](const auto& row) { return row.min_level <= restoreLevel && restoreLevel <= row.max_level; });
    return tier == rows.end() ? price : SaturatingAdd(price, tier->pebrans_per_level);
}

void RestoreLevelsPrice::UpdateDefault() {
    _heroResponse = {};
    _restorePrice = 0;
    pebranText->SetText(defaultString);
}

// The hero is stored before the slider moves, so a recompute set off by the slider already uses
// the new hero. The direct Recompute covers a slider that was at its maximum before and reports no
// change.
void RestoreLevelsPrice::UpdateView(const HeroResponse& hero) {
    _heroResponse = hero;
    slider->SetValue(slider->MaxValue());
    Recompute();
}

void RestoreLevelsPrice::Recompute() {
    // The share is the distance from the slider's minimum, so restoring all lost levels at the
    // maximum takes a slider range of 1.
    const qreal share = slider->Value() - slider->MinValue();
    _restorePrice = GetPrice(_heroResponse.level + RestoredLevels(_heroResponse, share));
    pebranText->SetText(Format("{0:N0}", _restorePrice));
    // The confirm button listens to this, because the price can change without the slider moving.
    emit priceChanged();
}

void ChangeLevelsHeroRestoreButton::OnCreated() {
    MemberOf::OnCreated();
    On(button, &Button::clicked, &ChangeLevelsHeroRestoreButton::Step);
    On(slider, &Slider::valueChanged, &ChangeLevelsHeroRestoreButton::Reflect);
}

void ChangeLevelsHeroRestoreButton::Step() {
    const int lost = _heroResponse.maxLevel - _heroResponse.level;
    if (lost > 0) {
        // Moves the slider by as much as ratio levels are worth: with 4 lost levels a ratio of 1
        // adds 0.25. The sign of ratio sets the direction, and the check on lost avoids dividing
        // by 0.
        slider->SetValue(slider->Value() + ratio / static_cast<float>(lost));
    }
}

void ChangeLevelsHeroRestoreButton::Reflect() {
    // A button that steps down stops at the minimum, one that steps up at the maximum.
    const bool canMove = ratio < 0 ? slider->Value() > slider->MinValue() : slider->Value() < slider->MaxValue();
    button->SetAllowedBy(this, canMove);
}

void MaxLevelSelectedHeroText::OnCreated() {
    MemberOf::OnCreated();
    On(restoreLevelSlider, &Slider::valueChanged, &MaxLevelSelectedHeroText::Refresh);
}

// Clearing the target as well as the hero makes the confirm handler and the offer publisher stop,
// since both require a target.
void MaxLevelSelectedHeroText::UpdateDefault() {
    _heroResponse.reset();
    _targetLevel.reset();
    text->SetText(defaultString);
}

void MaxLevelSelectedHeroText::UpdateView(const HeroResponse& hero) {
    _heroResponse = hero;
    Refresh();
}

void MaxLevelSelectedHeroText::Refresh() {
    if (_heroResponse) {
        const qreal share = restoreLevelSlider->Value() - restoreLevelSlider->MinValue();
        // Level 10 with a maximum of 14 and a share of 0.5 gives 12.
        _targetLevel = _heroResponse->level + RestoredLevels(*_heroResponse, share);
        text->SetText(QString::number(*_targetLevel));
    }
}

void InteractableConfirmButton::OnCreated() {
    MemberOf::OnCreated();
    On(slider, &Slider::valueChanged, &InteractableConfirmButton::Reflect);
    On(restoreLevelsPrice, &RestoreLevelsPrice::priceChanged, &InteractableConfirmButton::Reflect);
}

void InteractableConfirmButton::OnEnabled() {
    // Brings the button up to date on enabling, since inventory changes are followed only while it
    // is enabled.
    Reflect();
    ListenWhileEnabled(EventName::Inventory::Change, &InteractableConfirmButton::Reflect);
}

void InteractableConfirmButton::Reflect() {
    const qint64 price = restoreLevelsPrice->RestorePrice();
    // The price check rules out a hero with nothing to restore, whose price is 0, and the last
    // term requires enough money for the current price.
    const bool allowed = PermissionUseFeature::CanUse(FeatureId::RestoreLevel) && price >= 1 &&
                         slider->Value() > slider->MinValue() &&
                         NetworkService::PlayerInfo().inventory.GetMoney(MoneyType::Pebran) >= price;
    button->SetAllowedBy(this, allowed);
}

void ActiveBasedHeroVisualWidget::UpdateDefault() {
    _heroResponse.reset();
    SetActive(Object(), false);
}

void ActiveBasedHeroVisualWidget::UpdateView(const HeroResponse& hero) {
    _heroResponse = hero;
    // The id is 0 for a record with missing or unusable body parts, which hides the object.
    SetActive(Object(), HeroResponseUtils::GetID(hero) > 0);
}

void ActiveBasedHeroVisualWidget::OnEnabled() {
    // Without a stored hero the active state is left as it is.
    if (_heroResponse) {
        SetActive(Object(), HeroResponseUtils::GetID(*_heroResponse) > 0);
    }
}

void RestoreLevelsResponseHandler::OnCreated() {
    Listen(EventName::PlayerEvent::ConfirmRestoreLevels, &RestoreLevelsResponseHandler::OnConfirm);
    Listen(EventName::Server::RestoreHeroLevel, &RestoreLevelsResponseHandler::OnReply);
    // A refusal without data raises no event of the command's own name.
    Listen(EventName::Server::GetErrorEventName(EventName::Server::RestoreHeroLevel),
           [this] { toastDataSet->restoreLevelsHeroFailed->Show(); });
}

void RestoreLevelsResponseHandler::OnEnabled() {
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    // When the last battle mode on the bus is PvP and the player is logged in, the hero list is
    // requested again for PVE.
    if (mode && !NetworkService::IsNotLogged() && *mode == BattleMode::PvP) {
        GetHeroListServerService::SendRequest(GameMode::PVE);
    }
}

void RestoreLevelsResponseHandler::OnConfirm() {
    const qint64 heroId = SelectHeroClientService::PickedId();
    const std::optional<int> target = restoreLevelText->TargetLevel();
    // Nothing is sent unless the bus carries a true confirmation, a hero is picked and the text
    // holds a target level.
    if (!Bus::DataOr(EventName::PlayerEvent::ConfirmRestoreLevels, false) || heroId == 0 || !target) {
        return;
    }
    // Id, level and fee are stored before sending because the reply handling reads them, and by
    // then the slider or the pick may have changed. The fee is clamped to fit an int.
    _idHeroRestoreLevelsRequested = heroId;
    _restoreLevel = *target;
    _fee = static_cast<int>(std::clamp<qint64>(restoreLevelsPrice->RestorePrice(), 0, INT_MAX));
    RestoreHeroLevelServerService::SendRequest({_restoreLevel, heroId});
}

void RestoreLevelsResponseHandler::OnReply() {
    if (!RestoreHeroLevelServerService::Response().IsError()) {
        // Deducts the fee stored on confirming from the local inventory, not the price now on the
        // slider.
        NetworkService::PlayerInfo().inventory.SubMoney(MoneyType::Pebran, _fee);
        toastDataSet->successfullyRestoreLevelsHero->Show();
    }
}

void RestoreLevelsHeroPresenter::OnEnabled() {
    Reset();
    ListenWhileEnabled(EventName::PlayerEvent::SelectHero, [this] {
        // The selection event carries picks for other modes too, so those are ignored here.
        if (Bus::Data<SelectHeroMode>(EventName::PlayerEvent::SelectHeroMode) == SelectHeroMode::RestoreLevels) {
            Show(SelectHeroClientService::PickedId());
        }
    });
    ListenWhileEnabled(EventName::Server::RestoreHeroLevel, [this] {
        if (!RestoreHeroLevelServerService::Response().IsError()) {
            // Uses the id remembered by the handler, so the hero that was restored is shown even
            // if the pick has moved on.
            Show(restoreLevelsResponseHandler->GetRestoreLevelsHeroID());
        }
    });
    // A new hero list clears the panel and the model until a hero is shown again.
    ListenWhileEnabled(EventName::Server::GetListHero, [this] {
        Reset();
        HideAllModels();
    });
}

void RestoreLevelsHeroPresenter::Reset() {
    hero->UpdateDefault();
}

void RestoreLevelsHeroPresenter::Show(qint64 heroId) {
    hero->UpdateView(Roster().GetHeroInfo(heroId));
    // Old models are hidden before the new one is requested, so that the hiding cannot affect the
    // new model.
    HideAllModels();
    showHeroModelRequest->For(heroId).Send();
}

void RestoreHeroLevelConfirmPopupController::OtherActionOnAwake() {
    On(confirmButton, &Button::clicked, [] { Bus::Emit(EventName::PlayerEvent::ConfirmRestoreLevels, true); });
}

void RestoreLevelsOfferPublisher::OnCreated() {
    MemberOf::OnCreated();
    On(slider, &Slider::valueChanged, &RestoreLevelsOfferPublisher::Publish);
}

void RestoreLevelsOfferPublisher::UpdateDefault() {
    _heroResponse = {};
    // Publishing an empty offer replaces the previous hero's numbers for everyone who reads the
    // bus.
    Bus::Emit(EventName::PlayerEvent::RestoreLevelsHero, RestoreLevelsOffer());
}

void RestoreLevelsOfferPublisher::UpdateView(const HeroResponse& hero) {
    _heroResponse = hero;
    Publish();
}

void RestoreLevelsOfferPublisher::Publish() {
    // Target and price come from the two other widgets, so both must have handled the same hero or
    // slider change first for the offer to match. With no target nothing is published, and the
    // last offer stays on the bus.
    if (const auto target = restoreLevelText->TargetLevel()) {
        Bus::Emit(EventName::PlayerEvent::RestoreLevelsHero,
                  RestoreLevelsOffer{HeroResponseUtils::GetID(_heroResponse), _heroResponse.level, *target,
                                     restoreLevelsPrice->RestorePrice()});
    }
}

void RestoreLevelsOfferText::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::RestoreLevelsHero, &RestoreLevelsOfferText::Refresh);
    // Picks up an offer published while this text was disabled.
    Refresh();
}

void RestoreLevelsOfferText::Refresh() {
    // With no offer on the bus a default one is formatted.
    const auto offer = Bus::DataOr<RestoreLevelsOffer>(EventName::PlayerEvent::RestoreLevelsHero);
    text->SetText(Format(textFormat, offer.level, offer.restoredLevel, offer.price));
}

KAVO_REGISTER(RestoreLevelsPrice, ChangeLevelsHeroRestoreButton, CurrentLevelSelectedHeroText, MaxLevelSelectedHeroText,
              InteractableConfirmButton, ActiveBasedHeroVisualWidget, RestoreLevelsResponseHandler,
              RestoreLevelsHeroPresenter, RestoreHeroLevelConfirmPopupController, RestoreLevelsOfferPublisher,
              RestoreLevelsOfferText)

} // namespace kavo

#include "moc_RestoreLevels.cpp"
