/*
 * Lets the player choose a hero to plant and confirm it for the selected tree. The choice is kept
 * as the last data of the PlantHero selection event: the automatic choice and a click on a card
 * emit it, and the highlight, the single cell, the one-item list and the confirm button read it
 * through ChosenHero. The candidates come from the roster, so the widgets that use them work again
 * when GetListHero is raised. Whether the confirm button can be pressed depends on the inventory
 * instead.
 */
#include "trees/activation/PlantHeroWidgets.h"

#include "heroes/roster/GetHeroListServerService.h"
#include "inventory/items/ItemEnums.h"
#include "inventory/services/LoadInventoryServerService.h"
#include "net/config/LoadGameConfigServerService.h"
#include "net/services/NetworkService.h"
#include "trees/record/Tree.h"
#include "trees/services/TreeActivationServices.h"

namespace kavo {
namespace {

HeroIds PlantableIds() {
    HeroIds ids;
    for (const HeroResponse& hero : Roster().SoftCanActiveTreeHeroes()) {
        ids.append(HeroResponseUtils::GetID(hero));
    }
    return ids;
}

// None until a choice has been emitted, which is why the callers check it first.
std::optional<qint64> ChosenHero() {
    return Bus::Data<qint64>(EventName::Select::PlantHero);
}

} // namespace

void SelectPlantHeroPanel::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListHero, &SelectPlantHeroPanel::Reload);
    // A roster that arrived while the panel was disabled went unheard, so the list is also built
    // here.
    Reload();
}

void SelectPlantHeroPanel::Reload() {
    const HeroIds ids = PlantableIds();
    SetActive(emptyTreeListNote, ids.isEmpty());
    scroller->Show<PlantHeroCellView>(heroToSelectSlotTemplate, ids, &PlantHeroCellView::Setup);
    scroller->ScrollTo(0);
}

void SelectPlantHeroAuto::OnCreated() {
    Listen(EventName::Server::GetListHero, &SelectPlantHeroAuto::Select);
    Select();
}

void SelectPlantHeroAuto::Select() {
    // Plantable ids 7 and 9 choose 7, in place of any earlier choice; an empty list leaves the
    // earlier choice standing.
    if (const HeroIds ids = PlantableIds(); Roster().HasHeroes() && !ids.isEmpty()) {
        Bus::Emit(EventName::Select::PlantHero, ids.first());
    }
}

void SelectedPlantHero::OnCreated() {
    // Reads the hero at the click, so a card that has since been given another hero emits the
    // current one.
    On(button, &Button::clicked,
       [this] { Bus::Emit(EventName::Select::PlantHero, HeroResponseUtils::GetID(owner->Hero())); });
}

void SelectedPlantHeroHighLight::OnCreated() {
    // Both start hidden, because Refresh leaves them untouched while nothing is chosen.
    SetActive(highlight, false);
    SetActive(caringTreeCount, false);
    MemberOf::OnCreated();
}

void SelectedPlantHeroHighLight::OnEnabled() {
    // Needs no refresh of its own here, as UpdateView does one when the card gets its hero.
    ListenWhileEnabled(EventName::Select::PlantHero, &SelectedPlantHeroHighLight::Refresh);
}

void SelectedPlantHeroHighLight::Refresh() {
    if (const std::optional<qint64> chosen = ChosenHero()) {
        const bool isChosen = *chosen == HeroResponseUtils::GetID(owner->Hero());
        SetActive(highlight, isChosen);
        SetActive(caringTreeCount, isChosen);
    }
}

void SelectedHero::OnEnabled() {
    ListenWhileEnabled(EventName::Select::PlantHero, &SelectedHero::Refresh);
    Refresh();
}

void SelectedHero::Refresh() {
    if (const std::optional<qint64> chosen = ChosenHero()) {
        plantHeroCellView->Setup(*chosen);
    }
}

void SelectedPlantHeroesPanel::OnEnabled() {
    ListenWhileEnabled(EventName::Select::PlantHero, &SelectedPlantHeroesPanel::Refresh);
    Refresh();
}

void SelectedPlantHeroesPanel::Refresh() {
    if (const std::optional<qint64> chosen = ChosenHero()) {
        scroller->Show<PlantHeroCellView>(cellViewTemplate, HeroIds{*chosen}, &PlantHeroCellView::Setup);
    }
}

void PlantHeroesIconSetter::OnEnabled() {
    ListenWhileEnabled(EventName::Server::GetListHero, &PlantHeroesIconSetter::Refresh);
    Refresh();
}

void PlantHeroesIconSetter::Refresh() {
    SetActive(plantHeroIcon, !PlantableIds().isEmpty());
}

void ActivateConfirmButtonSetter::OnCreated() {
    Listen(EventName::Server::LoadInventory, &ActivateConfirmButtonSetter::Evaluate);
}

void ActivateConfirmButtonSetter::OnEnabled() {
    // The kept inventory is evaluated at once, and again when LoadInventory is next raised.
    LoadInventoryServerService::SendRequest();
    Evaluate();
}

void ActivateConfirmButtonSetter::Evaluate() {
    const auto& inventory = LoadInventoryServerService::Response();
    // Until inventory, login and configuration are all usable, the button keeps the state it has.
    if (inventory.IsError() || NetworkService::IsNotLogged() || LoadGameConfigServerService::Response().IsError()) {
        return;
    }
    // A player with no fragment of any kind has no land fragment either.
    const int need = GameConfig().tree.general.numberFragmentToActiveTree;
    const int have =
        Config::FirstRow(inventory.data.fragments, &FragmentResponse::type, static_cast<int>(FragmentType::Land))
            .number;
    // With a need of 3, holding 3 fragments enables the button and holding 2 disables it.
    button->SetInteractable(have >= need);
}

void ActiveTreeConfirmButton::OnCreated() {
    On(button, &Button::clicked, [] {
        // Hero and tree are both read at the click; if either is missing, nothing is sent.
        const std::optional<qint64> chosen = ChosenHero();
        const std::optional<Tree> tree = Tree::Selected();
        if (chosen && tree) {
            ActiveTreeServerService::SendRequest({tree->id, HeroIds{*chosen}});
        }
    });
}

KAVO_REGISTER(PlantHeroCellView, SelectPlantHeroPanel, SelectPlantHeroAuto, SelectedPlantHero,
              SelectedPlantHeroHighLight, CaringTreeCountText, SelectedHero, SelectedPlantHeroesPanel,
              PlantHeroesIconSetter, ActivateConfirmButtonSetter, ActiveTreeConfirmButton)

} // namespace kavo

#include "moc_PlantHeroWidgets.cpp"
