/*
 * Carries a fusion from the choice of two heroes to the view of its result. The pair lives on the
 * bus as FusionHeroes, main hero first and support second, and it is the state that the selector,
 * cards, cost and button share. Each published pair redraws the cards, works out the cost again
 * and tests the button again. A click sends the pair off; the FusionSuccess event later empties
 * the pair and fills the result view, which compares the new hero with the one saved under
 * LastFusionHero.
 */
#include "heroes/fusion/Fusion.h"

#include "core/startup/GameManager.h"
#include "heroes/fusion/FusionServices.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/roster/HeroSelection.h"
#include "heroes/roster/SelectHeroClientService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "wallet/chain/Web3Nft.h"

namespace kavo {
namespace {

HeroIds Pair() {
    return HeroSelection::Current(EventName::PlayerEvent::FusionHeroes);
}

void PublishPair(const HeroIds& pair) {
    HeroSelection::Publish(EventName::PlayerEvent::FusionHeroes, pair);
}

} // namespace

// Has to run before OnEnabled, whose Reset publishes the empty pair that is built here.
void FusionHeroesSelector::OnCreated() {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    _nonHeroId = config.nonHeroId;
    _nonHeroList = config.CreateNonHeroList(config.StandardFusionHeroCount());
}

void FusionHeroesSelector::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::SelectHero, &FusionHeroesSelector::OnSelectHero);
    ListenWhileEnabled(EventName::Server::GetListHero, &FusionHeroesSelector::CheckSelection);
    ListenWhileEnabled(EventName::Server::FusionSuccess, &FusionHeroesSelector::Reset);
    Reset();
}

void FusionHeroesSelector::Reset() const {
    PublishPair(_nonHeroList);
}

void FusionHeroesSelector::OnSelectHero() const {
    // The pair is edited as a local copy and goes back on the bus only when FillFirstEmpty returns
    // true, so a pick that it does not take causes no redraw.
    if (HeroIds pair = Pair(); HeroSelection::FillFirstEmpty(pair, _nonHeroId, SelectHeroClientService::PickedId())) {
        PublishPair(pair);
    }
}

void FusionHeroesSelector::CheckSelection() const {
    // A support without a main hero is dropped too.
    if (HeroIds pair = Pair(); HeroSelection::DropMissing(pair, _nonHeroId)) {
        // With no hero in the first place and hero 7 in the second, the whole empty list goes out
        // and 7 is let go; a main hero whose support is missing stays.
        PublishPair(pair.value(0, _nonHeroId) == _nonHeroId ? _nonHeroList : pair);
    }
}

void FusionHeroSelectEraser::OnCreated() {
    On(eraseButton, &Button::clicked, [this] {
        HeroSelection::EmptySlot(EventName::PlayerEvent::FusionHeroes, slotIndex,
                                 SelectHeroConfig::Current().nonHeroId);
    });
}

void FusionHeroesPresenter::OnStarted() {
    // Reshow can return early, so the cards are put in their empty look first.
    for (HeroVisual* card : heroVisuals) {
        card->UpdateDefault();
    }
    // OnEnabled calls Reshow as well, and this flag holds that call back until the cards are
    // ready. It must be set before the call below, which would otherwise return at once.
    _isStarted = true;
    Listen(EventName::PlayerEvent::FusionHeroes, &FusionHeroesPresenter::Reshow);
    Reshow();
}

void FusionHeroesPresenter::Reshow() {
    // The listener stays on while the window is closed, so without the enabled test a change of
    // the pair would put models on the stage behind other windows.
    if (!GameManager::Instance() || !_isStarted || !IsActiveAndEnabled()) {
        return;
    }
    // Clears the stage before any request goes out, since a hero that has left the pair gets no
    // request of its own to remove it.
    HideAllModels();
    const HeroIds pair = Pair();
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    for (qsizetype i = 0; i < heroVisuals.size(); ++i) {
        const qint64 id = pair.value(i, config.nonHeroId);
        if (config.IsNotHero(id)) {
            heroVisuals[i]->UpdateDefault();
            continue;
        }
        heroVisuals[i]->UpdateView(Roster().GetHeroInfo(id));
        // With more cards than places, `value` gives null and the card is drawn without a model.
        if (const ShowHeroModelRequestAsset* place = showHeroModelRequests.value(i)) {
            place->For(id).Send();
        }
    }
}

void FusionCostCalculator::OnCreated() {
    Listen(EventName::PlayerEvent::FusionHeroes, &FusionCostCalculator::Calculate);
}

// The price hangs on the main hero's star alone; a change of support hands out the same cost
// again.
void FusionCostCalculator::Calculate() {
    if (GameManager::Instance()) {
        const HeroResponse main = Roster().GetHeroInfo(Pair().value(0));
        UpdateViewers(GameConfig().fusion.GetCostNextStar(main.star));
    }
}

void FusionButtonInteractiveSetter::OnCreated() {
    buttonReflector->SetInteractCondition([this] {
        // The config is tested first because the pair is checked through it; without one the
        // button stays off.
        const SelectHeroConfig* config = GameManager::Instance() ? GameManager::Instance()->selectHeroConfig : nullptr;
        return config && PermissionUseFeature::CanUse(FeatureId::Fusion) &&
               config->IsFullSelection(Pair(), config->StandardFusionHeroCount()) &&
               CoinCostUtils::IsEnoughCoinCost(_coinCost);
    });
    costCalculator->AddCallbackUpdateView(this);
    // The calculator hands the cost of every selection, so the one kept is never cleared here: heard after the
    // calculator, a clearing would wipe the new cost, and the button would let a player fuse what they cannot pay.
    Listen(EventName::PlayerEvent::FusionHeroes, [this] { buttonReflector->ReflectInteract(); });
    // Gives the button its first state, before any pair or cost has been heard of.
    buttonReflector->ReflectInteract();
}

void FusionButtonInteractiveSetter::UpdateView(const CoinCost& cost) {
    // Stored before the reflect, because the condition reads it: the other way round the button
    // would be judged by the previous cost.
    _coinCost = cost;
    buttonReflector->ReflectInteract();
}

void FusionButton::OnCreated() {
    On(button, &Button::clicked, [] {
        const HeroIds pair = Pair();
        // Guards the two indexes below. Their order matters, as the first hero is the one that
        // rises and the second the one that is used up.
        if (pair.size() >= 2) {
            Web3Hero().FusionHero(pair[0], pair[1]);
        }
    });
}

// Takes the hero's values at the click, because after the fusion the roster holds the raised hero
// and the old numbers could not be read from it.
void SaveLastFusionHeroButton::OnCreated() {
    On(button, &Button::clicked,
       [] { Bus::Emit(EventName::PlayerEvent::LastFusionHero, Roster().GetHeroInfo(Pair().value(0))); });
}

void HeroFusionInfo::UpdateDefault() {
    for (Label* text : {currentStarText, nextStarText, currentLevelText, nextLevelText, numberBodyPartsText}) {
        text->SetText(stringDefault);
    }
}

// The two level labels are not a like pair: the current one takes the hero's own level, the next
// one the level cap of the coming star.
void HeroFusionInfo::UpdateView(const HeroResponse& hero) {
    const auto next = GameConfig().fusion.GetNextPriceMemberAtStar(hero.star);
    currentStarText->SetText(QString::number(hero.star));
    currentLevelText->SetText(QString::number(hero.level));
    nextStarText->SetText(next.star);
    nextLevelText->SetText(next.max_level);
    numberBodyPartsText->SetText(next.quantity_level_up_body_part);
}

// Each part of the cell is optional, and a label or picture that needs a set is written only when
// both are there, so one class serves cells of different layouts.
void StatCellView::UpdateView(int bodyPartIndex, const HeroResponse& hero) {
    const auto part = static_cast<BodyPartIndex>(bodyPartIndex);
    if (image) {
        image->UpdateView(bodyPartIndex);
    }
    if (nameText && nameSet) {
        nameText->SetText(nameSet->GetText(part));
    }
    if (valueText && valueFormatSet) {
        valueText->SetText(Format(valueFormatSet->GetFormat(part), HeroResponseUtils::GetStatValue(hero, part)));
    }
    // Parts are looked up by id, not by their place in the list. A default record, used when the
    // hero of before is unknown, may hold no such part, and the return keeps the end iterator from
    // being read.
    const auto bodyPart = std::ranges::find(hero.bodyParts, bodyPartIndex, &HeroResponse::BodyPart::id);
    if (bodyPart == hero.bodyParts.end()) {
        return;
    }
    if (levelText) {
        levelText->SetText(QString::number(bodyPart->level));
    }
    if (bodyPartBackground && bodyPartBackgroundArtSet) {
        bodyPartBackground->SetSprite(bodyPartBackgroundArtSet->GetRarityArtPair(bodyPart->rarity).mainBackground);
    }
    if (levelBackground && levelBackgroundArtSet) {
        levelBackground->SetSprite(levelBackgroundArtSet->GetRarityArtPair(bodyPart->rarity).levelBackground);
    }
}

void ChangedBodyPartCellView::UpdateView(int bodyPartIndex, const HeroList& heroes) {
    // Cells and heroes are matched by position: FusionResultHandler passes the old hero, then the
    // new one, so cell 0 shows before and cell 1 after. The shorter list sets the limit.
    for (qsizetype i = 0; i < std::min(statCellView.size(), heroes.size()); ++i) {
        statCellView[i]->UpdateView(bodyPartIndex, heroes[i]);
    }
}

void FusionResultHandler::OnCreated() {
    Listen(EventName::Server::FusionSuccess, &FusionResultHandler::Load);
}

void FusionResultHandler::OnEnabled() {
    // Catches up with a result that came before this object could hear it. Once Load has shown a
    // result `_isFirstUpdate` is true and this way is closed; later results come through the
    // listener.
    if (!NetworkService::IsNotLogged() && !FusionSuccessServerService::Response().IsError() && !_isFirstUpdate) {
        Load();
    }
}

void FusionResultHandler::Load() {
    const auto& reply = FusionSuccessServerService::Response();
    if (reply.IsError()) {
        return;
    }
    // Set after the error test, so a refused fusion does not count as shown.
    _isFirstUpdate = true;
    _newHero = reply.data.mainHero;
    newHeroVisual->UpdateView(_newHero);
    // A fusion begun elsewhere has no hero of before here.
    const auto saved = Bus::Data<HeroResponse>(EventName::PlayerEvent::LastFusionHero);
    const qint64 fusedId = HeroResponseUtils::GetID(_newHero);
    // The fused hero keeps its id, which ties the saved record to this result: saved 12 and fused
    // 12 are compared, while saved 12 and fused 30 give a default record, whose id 0 then selects
    // the empty card.
    _oldHero = saved && HeroResponseUtils::GetID(*saved) == fusedId ? *saved : HeroResponse();
    HeroResponseUtils::GetID(_oldHero) == 0 ? oldHeroVisual->UpdateDefault() : oldHeroVisual->UpdateView(_oldHero);
    _changedStats = reply.data.bodyPartLevelUp;
    const HeroList heroes{_oldHero, _newHero};
    // The callback holds its own copy of both heroes, so it does not depend on locals of Load when
    // a row is filled later.
    changedStatsScroller->Show<ChangedBodyPartCellView>(
        changedBodyPartCellViewTemplate, _changedStats,
        [heroes](ChangedBodyPartCellView& cell, int bodyPartIndex) { cell.UpdateView(bodyPartIndex, heroes); });
    changedStatsScroller->ScrollTo(0);
}

KAVO_REGISTER(FusionHeroesSelector, FusionHeroSelectEraser, FusionHeroesPresenter, FusionCostCalculator,
              FusionButtonInteractiveSetter, FusionButton, SaveLastFusionHeroButton, HeroFusionInfo,
              FusionInfoPopupController, StatCellView, ChangedBodyPartCellView, FusionResultHandler)

} // namespace kavo

#include "moc_Fusion.cpp"
