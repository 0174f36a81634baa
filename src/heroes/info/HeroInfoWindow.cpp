/*
 * Keeps the hero info window on one picked hero and the roster in the chosen battle mode. The pick
 * is shared through SelectHeroClientService: the window and the default choice write it with Pick,
 * and the card and body part slots are redrawn from it. A new roster makes the window pick the
 * same hero again, for its fresh values, or makes the default choice find another when that hero
 * is gone.
 */
#include "heroes/info/HeroInfoWindow.h"

#include "heroes/model/ShowHeroModelRequest.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "heroes/roster/SelectHeroClientService.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

void Pick(const HeroResponse& hero) {
    SelectHeroClientService::Instance().EmitData(hero);
}

} // namespace

void ViewHeroInfoWindowController::OtherActionOnEnable() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    ListenWhileEnabled(SelectHeroEvent, &ViewHeroInfoWindowController::ShowSelectedHero);
    ListenWhileEnabled(GetListHeroEvent, &ViewHeroInfoWindowController::RefreshFromRoster);
    // Picked again after the listeners are in place, so that this event draws the card, with the
    // roster's present values instead of those of the old pick.
    if (SelectHeroClientService::Instance().GetEventEmitData()) {
        Pick(Roster().GetHeroInfo(SelectHeroClientService::PickedId()));
    }
}

void ViewHeroInfoWindowController::OtherActionOnDisable() {
    HideAllModels();
}

void ViewHeroInfoWindowController::ShowSelectedHero() {
    const HeroResponse hero = SelectHeroClientService::Picked();
    HeroResponseUtils::GetID(hero) <= 0 ? heroVisual->UpdateDefault() : heroVisual->UpdateView(hero);
}

void ViewHeroInfoWindowController::RefreshFromRoster() {
    // A hero that the new roster lacks is not picked again here; SelectDefaultHero settles that
    // case.
    if (const qint64 picked = SelectHeroClientService::PickedId(); Roster().ContainHero(picked)) {
        Pick(Roster().GetHeroInfo(picked));
    }
}

void SelectDefaultHero::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListHero, &SelectDefaultHero::Choose);
    Choose();
}

void SelectDefaultHero::Choose() {
    const GetHeroListServerService& roster = Roster();
    if (!roster.HasHeroes()) {
        // An empty roster still sends a pick: the blank hero has id 0, which puts the card back to
        // its default look.
        Pick(HeroResponse());
    } else if (!SelectHeroClientService::Instance().GetEventEmitData() ||
               !roster.ContainHero(SelectHeroClientService::PickedId())) {
        // Reached only when nothing was picked yet or the pick has left the roster, so a valid
        // choice survives each reload.
        Pick(roster.HeroResponses().first());
    }
}

QString BodyPartSlotView::GetFormattedLevelText(int level) {
    return level == 0 ? DefaultContent : Format("{0}", level);
}

void BodyPartSlotView::UpdateRarityBackground(const Sprite& levelSprite, const Sprite& viewSprite) {
    backgroundLevel->SetSprite(levelSprite);
    backgroundView->SetSprite(viewSprite);
}

void SelectingHeroBodyPartsPanel::OnCreated() {
    SelectHeroClientService::Instance().AddListenerResponse(this, [this] { Redraw(); });
    // The listener hears only later picks; this call draws one made before the panel was created.
    Redraw();
}

void SelectingHeroBodyPartsPanel::Redraw() {
    const HeroResponse hero = SelectHeroClientService::Picked();
    // Without a hero the slots stay as they are.
    if (HeroResponseUtils::GetID(hero) <= 0) {
        return;
    }
    for (qsizetype i = 0; i < std::min(hero.bodyParts.size(), bodyPartViews.size()); ++i) {
        const HeroResponse::BodyPart& part = hero.bodyParts[i];
        // A part of rarity 0 borrows the art of rarity 1.
        const auto art = rarityArtConfig->GetRarityArtPair(part.rarity == 0 ? 1 : part.rarity);
        bodyPartViews[i]->UpdateView(part);
        bodyPartViews[i]->UpdateRarityBackground(art.levelBackground, art.mainBackground);
    }
}

void ChangeViewBattleModeToggle::OnCreated() {
    On(toggle, &Toggle::isOnChanged, [this] { ChangeMode(toggle->IsOn()); });
}

void ChangeViewBattleModeToggle::OnEnabled() {
    // The roster publishes its mode with its heroes, and its old mode again when a switch is refused.
    ListenWhileEnabled(EventName::Client::Battle::BattleMode, &ChangeViewBattleModeToggle::Follow);
    Follow();
}

void ChangeViewBattleModeToggle::Follow() {
    const auto mode = Bus::Data<BattleMode>(EventName::Client::Battle::BattleMode);
    // With no mode published yet the toggle is set to off.
    toggle->SetIsOn(mode && *mode == battleModeWhenOn);
}

void ChangeViewBattleModeToggle::ChangeMode(bool isOn) {
    _currentMode = isOn ? battleModeWhenOn : battleModeWhenOff;
    const GameMode mode = _currentMode == BattleMode::PvP ? GameMode::PVP : GameMode::PVE;
    // Follow sets the toggle too, and that change can come back here. A mode already in force
    // sends nothing, so following the roster does not ask the server for the same list again.
    if (mode != GetGameMode()) {
        GetHeroListServerService::SendRequest(mode);
    }
}

KAVO_REGISTER(ViewHeroInfoWindowController, SelectDefaultHero, BodyPartSlotView, SelectingHeroBodyPartsPanel,
              ChangeViewBattleModeToggle)

} // namespace kavo

#include "moc_HeroInfoWindow.cpp"
