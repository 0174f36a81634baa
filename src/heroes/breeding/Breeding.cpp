/*
 * Runs the breeding window around one pair of parent ids on the bus, where a configured id marks
 * an empty place. The selector and the erasers change the pair; the cards, models and cost follow
 * each publish, and the button follows the cost. Confirming hands the pair to the wallet. A
 * success reply lowers the parents' counts locally, asks for a new roster and empties the pair.
 */
#include "heroes/breeding/Breeding.h"

#include "core/startup/GameManager.h"
#include "engine/core/Saturate.h"
#include "engine/text/Format.h"
#include "heroes/breeding/BreedingServices.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/roster/HeroSelection.h"
#include "heroes/roster/SelectHeroClientService.h"
#include "login/permissions/PermissionUseFeature.h"
#include "net/config/LoadGameConfigServerService.h"
#include "wallet/chain/Web3Nft.h"

namespace kavo {
namespace {

HeroIds Parents() {
    return HeroSelection::Current(EventName::PlayerEvent::BreedingHeroes);
}

void PublishParents(const HeroIds& parents) {
    HeroSelection::Publish(EventName::PlayerEvent::BreedingHeroes, parents);
}

} // namespace

void BreedingHeroesSelector::OnCreated() {
    _noneHeroId = BreedingConfig::Current().noneHeroId;
    Listen(EventName::Server::BreedingSuccess, &BreedingHeroesSelector::OnBreedingSuccess);
}

void BreedingHeroesSelector::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::SelectHero, &BreedingHeroesSelector::OnSelectHero);
    ListenWhileEnabled(EventName::Server::GetListHero, &BreedingHeroesSelector::CheckSelection);
    Reset();
}

void BreedingHeroesSelector::Reset() const {
    // Publishes two empty places rather than an empty list, so each pick has a place to fill.
    // Listeners redraw from this too, which is how the cards clear at opening.
    PublishParents({_noneHeroId, _noneHeroId});
}

void BreedingHeroesSelector::OnSelectHero() const {
    if (HeroIds parents = Parents();
        HeroSelection::FillFirstEmpty(parents, _noneHeroId, SelectHeroClientService::PickedId())) {
        PublishParents(parents);
    }
}

void BreedingHeroesSelector::CheckSelection() const {
    if (HeroIds parents = Parents(); HeroSelection::DropMissing(parents, _noneHeroId)) {
        PublishParents(parents);
    }
}

void BreedingHeroesSelector::OnBreedingSuccess() const {
    // A refusal made no hero and used no breeding.
    if (BreedingSuccessServerService::Response().IsError()) {
        return;
    }
    // Works on copies of the roster's records, so the lowered counts take effect only through
    // ModifyHeroes. They are also published, because Execute needs them after the pair has been
    // reset.
    HeroList parents;
    for (const qint64 id : Parents()) {
        HeroResponse parent = Roster().GetHeroInfo(id);
        --parent.breeding;
        parents.append(parent);
    }
    Roster().ModifyHeroes(parents);
    Bus::Emit(EventName::PlayerEvent::LastBreedingHeroes, parents);
    // Queued before the request goes out, so that the command is already waiting when the roster
    // arrives.
    CommandNextServerResponseQueue::AddCommand(EventName::Server::GetListHero,
                                               std::make_shared<AccuracyHeroBreedingFieldCommand>());
    GetHeroListServerService::SendRequest(GameMode::PVE);
    // Must stay last: the loop above reads the parents from the bus, and this overwrites them.
    Reset();
}

void AccuracyHeroBreedingFieldCommand::Execute() {
    for (const HeroResponse& parent : Bus::DataOr<HeroList>(EventName::PlayerEvent::LastBreedingHeroes)) {
        HeroResponse hero = Roster().GetHeroInfo(HeroResponseUtils::GetID(parent));
        // A parent lowered from 3 to 2 that the new roster still gives as 3 is set back to 2. The
        // first parent whose count already matches ends the whole pass, leaving any later ones as
        // the server gave them.
        if (hero.breeding == parent.breeding) {
            return;
        }
        hero.breeding = parent.breeding;
        Roster().ModifyHero(hero);
    }
}

void BreedingHeroEraser::OnCreated() {
    On(eraseButton, &Button::clicked, [this] {
        HeroSelection::EmptySlot(EventName::PlayerEvent::BreedingHeroes, slotIndex,
                                 BreedingConfig::Current().noneHeroId);
    });
}

void BreedingHeroesPresenter::OnStarted() {
    for (HeroVisual* card : heroVisuals) {
        card->UpdateDefault();
    }
}

void BreedingHeroesPresenter::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::BreedingHeroes, &BreedingHeroesPresenter::Reshow);
}

void BreedingHeroesPresenter::Reshow() const {
    // The selector also publishes when it is disabled, so a publish may come with no GameManager
    // instance; nothing is looked up then.
    if (!GameManager::Instance()) {
        return;
    }
    // Models are cleared first, or the model of a parent just removed would stay beside its empty
    // card.
    HideAllModels();
    const qint64 none = BreedingConfig::Current().noneHeroId;
    const HeroIds parents = Parents();
    for (qsizetype i = 0; i < heroVisuals.size(); ++i) {
        // A card beyond the end of the pair counts as empty.
        const qint64 id = parents.value(i, none);
        if (id == none) {
            heroVisuals[i]->UpdateDefault();
            continue;
        }
        heroVisuals[i]->UpdateView(Roster().GetHeroInfo(id));
        // Only the first card's model keeps its direction. A card with no configured position puts
        // its model at (0, 0).
        ShowHeroModelRequest{.heroId = id,
                             .position = heroPositions.value(i).toPointF(),
                             .scale = heroScale,
                             .isFlip = i != 0,
                             .addOrderInLayer = 10}
            .Send();
    }
}

void BreedingCostCalculator::OnCreated() {
    Listen(EventName::PlayerEvent::BreedingHeroes, &BreedingCostCalculator::Calculate);
}

void BreedingCostCalculator::Calculate() {
    if (!GameManager::Instance()) {
        return;
    }
    const qint64 none = BreedingConfig::Current().noneHeroId;
    // Starts from zero at each change of the pair. Prices of 100 and 150 give 250, an empty place
    // adds nothing, and a sum too large for its type stops at the limit instead of wrapping round.
    _coinCost = {};
    for (const qint64 id : Parents()) {
        if (id != none) {
            const CoinCost price =
                GameConfig().breeding.GetBreedingCost(HeroResponseUtils::GetBreedingTime(Roster().GetHeroInfo(id)));
            _coinCost.kavo = SaturatingAdd(_coinCost.kavo, price.kavo);
            _coinCost.pebran = SaturatingAdd(_coinCost.pebran, price.pebran);
        }
    }
    UpdateViewers(_coinCost);
}

void BreedingButton::OnCreated() {
    costCalculator->AddCallbackUpdateView(this);
    Reflect();
}

void BreedingButton::UpdateView(const CoinCost& cost) {
    _coinCost = cost;
    Reflect();
}

void BreedingButton::Reflect() {
    const BreedingConfig& config = BreedingConfig::Current();
    // Runs at creation and with each cost update. The calculator recounts on every publish of the
    // pair, so the parent count read here is checked again after each pick or removal.
    button->SetAllowedBy(this, PermissionUseFeature::CanUse(FeatureId::Breeding) &&
                                   config.CountParents(Parents()) == config.heroesNumberRequire &&
                                   CoinCostUtils::IsEnoughCoinCost(_coinCost));
}

void BreedingConfirmPopupController::OtherActionOnAwake() {
    On(okButton, &Button::clicked, [] {
        const BreedingConfig& config = BreedingConfig::Current();
        const auto parents = Bus::Data<HeroIds>(EventName::PlayerEvent::BreedingHeroes);
        // The pair is read at the click, not when the popup opened; a missing pair or one with an
        // empty place sends nothing.
        if (parents && parents->size() >= config.heroesNumberRequire && !parents->contains(config.noneHeroId)) {
            Web3Hero().BreedHero(parents->at(0), parents->at(1));
        }
    });
}

void OpenBreededHeroButton::OnCreated() {
    // Made with its window, before there is a new hero to see there.
    SetActive(Object(), false);
    // Listens for its whole life, not just while enabled, because the object hides itself and must
    // still hear the success that brings it back.
    Listen(EventName::Server::BreedingSuccess, [this] {
        if (!BreedingSuccessServerService::Response().IsError()) {
            SetActive(Object(), true);
        }
    });
    Listen(EventName::PlayerEvent::BreedingHeroes, [this] {
        // The reset after a success publishes a pair with no parents; counting them keeps that
        // publish from hiding the button again.
        if (BreedingConfig::Current().CountParents(Parents()) > 0) {
            SetActive(Object(), false);
        }
    });
}

void ReceiveBreedHeroHandler::OnCreated() {
    Listen(EventName::Server::BreedingSuccess, &ReceiveBreedHeroHandler::Show);
}

void ReceiveBreedHeroHandler::OnEnabled() {
    // Catches a success that came before this object was made. Once a hero has been shown, later
    // ones come through the listener; an error leaves the flag down, so the next enabling tries
    // again.
    if (!_isFirstUpdated) {
        Show();
    }
}

void ReceiveBreedHeroHandler::Show() {
    const auto& reply = BreedingSuccessServerService::Response();
    if (!reply.IsError()) {
        heroVisual->UpdateView(reply.data.hero);
        _isFirstUpdated = true;
    }
}

void BreedingLevelText::OnEnabled() {
    text->SetText(Format(textFormat, BreedingConfig::Current().minimumLevelRequire));
}

KAVO_REGISTER(BreedingHeroesSelector, BreedingHeroEraser, BreedingHeroesPresenter, BreedingCostCalculator,
              BreedingButton, BreedingConfirmPopupController, BreedingInfoPopupController, OpenBreededHeroButton,
              ReceiveBreedHeroHandler, BreedingLevelText)

} // namespace kavo

#include "moc_Breeding.cpp"
