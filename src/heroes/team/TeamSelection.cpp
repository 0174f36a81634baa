/*
 * Keeps the battle team as the id list published under "BattleHeroes", with the main hero in slot
 * 0, and lets separate components react to each publication. The selector fills the supports anew
 * when the main hero changes, the sender passes the team to the server, the modifier writes the
 * slots into the roster's records, and the presenter redraws cards and models. Editing the roster
 * publishes "GET_LIST_HERO", from which the selector reads the team back and publishes it once
 * more. That circle ends when the modifier finds no record left to change.
 */
#include "heroes/team/TeamSelection.h"

#include "heroes/record/HeroConfigs.h"
#include "heroes/roster/HeroSelection.h"
#include "heroes/roster/SelectHeroClientService.h"
#include "heroes/team/MutualCalculator.h"
#include "heroes/team/TeamServices.h"
#include "net/services/NetworkService.h"
#include "ui/controllers/UIEvent.h"

namespace kavo {
namespace {

HeroIds CurrentTeam() {
    return HeroSelection::Current(EventName::PlayerEvent::BattleHeroes);
}

void PublishTeam(const HeroIds& team) {
    HeroSelection::Publish(EventName::PlayerEvent::BattleHeroes, team);
}

} // namespace

void BattleHeroesSelector::OnCreated() {
    Listen(ScreenEvent::GetEventNameScreenEnter(pickingScreen), [this] { SetEnabled(true); });
    Listen(ScreenEvent::GetEventNameScreenExit(pickingScreen), [this] { SetEnabled(false); });
    // Called once by hand, because the roster may have come before this component was created and
    // its event would then be missed.
    OnGetListHero();
    Listen(EventName::Server::GetListHero, &BattleHeroesSelector::OnGetListHero);
    Listen(EventName::PlayerEvent::BattleHeroes, &BattleHeroesSelector::OnSelectBattleHeroes);
}

// Picks are heard only while enabled, which follows the picking screen's enter and exit; the
// listeners set up in OnCreated keep the team in step outside it too.
void BattleHeroesSelector::OnEnabled() {
    if (!NetworkService::IsNotLogged()) {
        ListenWhileEnabled(EventName::PlayerEvent::SelectHero, &BattleHeroesSelector::OnSelectHero);
    }
}

void BattleHeroesSelector::SelectEmpty() {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    Publish(config.CreateNonHeroList(config.StandardBattleHeroCount()));
}

// Remembers the team only if it is valid, but publishes it either way, so an invalid team leaves
// the last valid one remembered.
void BattleHeroesSelector::Publish(const HeroIds& team) {
    if (SelectHeroConfig::Current().IsValidSelectedHeroes(team)) {
        _isLastSelectedHeroesValid = true;
        _lastValidSelectedHeroes = team;
    }
    PublishTeam(team);
}

void BattleHeroesSelector::OnGetListHero() {
    if (NetworkService::IsNotLogged() || !Roster().HeroResponsesFull()) {
        return;
    }
    const HeroIds team = HeroResponseUtils::GetStandardBattleHeroId(Roster().HeroResponses());
    // Set before publishing, so that OnSelectBattleHeroes finds the main hero unchanged and leaves
    // the team's own supports alone instead of refilling them by buff.
    _lastMainHero = team.value(0);
    Publish(team);
}

void BattleHeroesSelector::OnSelectHero() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    Publish(SelectHeroConfig::Current().ReplaceNoneHeroBy(CurrentTeam(), SelectHeroClientService::PickedId()));
}

void BattleHeroesSelector::OnSelectBattleHeroes() {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    const HeroIds team = CurrentTeam();
    if (config.IsClearAllHero(team) || team.first() == _lastMainHero) {
        return;
    }
    // Recorded before either Publish below, which raises this same event again: the pass for the
    // refilled team then sees the same main hero and returns, instead of refilling without end.
    _lastMainHero = team.first();
    // Supports left without a main hero are not kept; the whole team gives way to an empty list.
    if (!config.HaveMainHero(team)) {
        Publish({});
        return;
    }
    // The buff of each candidate is worked out once, and the sort keeps the roster's order among equals.
    const qint64 main = team.first();
    QList<std::pair<float, qint64>> candidates;
    for (const qint64 id : Roster().Ids()) {
        if (id != main) {
            // The buff is reckoned against the first id on the bus, which is already the new main
            // hero. It is uncapped here, so strong candidates above the team's limit still rank
            // apart.
            candidates.append({MutualCalculator::CalculatePercent(id), id});
        }
    }
    std::ranges::stable_sort(candidates, std::greater<>(), &std::pair<float, qint64>::first);
    HeroIds refilled{main};
    // The main hero takes one place of the standard count. With a count of 3 and five candidates
    // the best two join; with a single candidate the list is just two long.
    for (qsizetype i = 0; i < std::min<qsizetype>(candidates.size(), config.StandardBattleHeroCount() - 1); ++i) {
        refilled.append(candidates[i].second);
    }
    Publish(refilled);
}

void BattleHeroesSelectMessageSender::OnEnabled() {
    ListenWhileEnabled(EventName::PlayerEvent::BattleHeroes, &BattleHeroesSelectMessageSender::Send);
}

void BattleHeroesSelectMessageSender::Send() {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    const HeroIds team = CurrentTeam();
    if (!config.IsValidSelectedHeroes(team)) {
        return;
    }
    const HeroIds ids = config.ValidIds(team);
    // Compared with what the server holds, so that a team that looks saved is saved, in either mode. Qt's own
    // comparison of two empty lists hands memcmp a null pointer.
    if (const std::optional<HeroIds>& held = Roster().ServerTeam(); held && std::ranges::equal(ids, *held)) {
        return;
    }
    // The team is of the heroes held, so it goes to their mode, whatever a battle button has chosen since.
    if (SelectHeroServerService::SendRequest(ids, Roster().HeldMode())) {
        // Noted only when the request went out, so a team that could not be sent still differs
        // from the server's and is tried again at the next publication.
        Roster().ServerTeam() = ids;
    }
}

void BattleHeroesSelectedIndexFiledModifier::OnCreated() {
    Listen(EventName::PlayerEvent::BattleHeroes, &BattleHeroesSelectedIndexFiledModifier::Mirror);
}

void BattleHeroesSelectedIndexFiledModifier::Mirror() {
    const HeroIds team = CurrentTeam();
    const GetHeroListServerService& roster = Roster();
    // Changed records are gathered as copies and applied after the loop, because ModifyHeroes
    // rebuilds the very list that is being walked.
    HeroList changed;
    for (qsizetype i = 0; i < roster.HeroResponses().size(); ++i) {
        const qsizetype slot = team.indexOf(roster.Ids()[i]);
        // Slots count from 0 and selectedIndex from 1: in the team 7, 9 hero 9 has slot 1 and gets
        // index 2, while a hero outside the team gets noneSelectedIndex.
        const int index = slot < 0 ? TeamSlots::noneSelectedIndex : static_cast<int>(slot) + 1;
        if (roster.HeroResponses()[i].selectedIndex != index) {
            changed.append(roster.HeroResponses()[i]);
            changed.last().selectedIndex = index;
        }
    }
    // All at once: a roster of half the new team would be restored and sent as the team.
    if (!changed.isEmpty()) {
        Roster().ModifyHeroes(changed);
    }
}

void BattleHeroSelectEraser::EraseSlot() {
    HeroSelection::EmptySlot(EventName::PlayerEvent::BattleHeroes, slotIndex, SelectHeroConfig::Current().nonHeroId);
}

void ClearSelectedHeroTeamButton::OnCreated() {
    On(clearButton, &Button::clicked, &ClearSelectedHeroTeamButton::ClearSelectedHeroes);
    buttonInteractReflector->SetInteractCondition([] {
        const SelectHeroConfig& config = SelectHeroConfig::Current();
        return !config.ValidIds(CurrentTeam()).isEmpty();
    });
}

void ClearSelectedHeroTeamButton::OnEnabled() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    // Brings the button up to date on enabling, since its two events are not heard while it is
    // disabled.
    buttonInteractReflector->ReflectInteract();
    for (const QString& event : {EventName::Server::GetListHero, EventName::PlayerEvent::BattleHeroes}) {
        ListenWhileEnabled(event, [this] { buttonInteractReflector->ReflectInteract(); });
    }
}

void ClearSelectedHeroTeamButton::ClearSelectedHeroes() {
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    // Publishes a full-length list of empty slots rather than an empty list.
    PublishTeam(config.CreateNonHeroList(config.StandardBattleHeroCount()));
}

void BattleHeroesPresenter::OnCreated() {
    for (HeroVisual* card : heroVisuals) {
        card->UpdateDefault();
    }
}

void BattleHeroesPresenter::OnEnabled() {
    if (NetworkService::IsNotLogged()) {
        return;
    }
    ListenWhileEnabled(EventName::PlayerEvent::BattleHeroes, &BattleHeroesPresenter::Reshow);
    // Catches up with a team published while this was disabled, when OnDisabled had also hidden
    // the models.
    Reshow();
}

void BattleHeroesPresenter::OnDisabled() {
    HideAllModels();
}

void BattleHeroesPresenter::Reshow() {
    // Models are hidden first and requested again slot by slot, or those of heroes who left the
    // team would stay. With no team published the models go, but the cards keep what they show.
    HideAllModels();
    const auto team = Bus::Data<HeroIds>(EventName::PlayerEvent::BattleHeroes);
    if (!team) {
        return;
    }
    const SelectHeroConfig& config = SelectHeroConfig::Current();
    for (qsizetype i = 0; i < heroVisuals.size(); ++i) {
        const qint64 id = team->value(i, config.nonHeroId);
        // Cards beyond the team's length count as empty: with the team 5 and three cards, the
        // first shows hero 5 and the other two their default. The fallback in value() keeps the
        // read within the list.
        if (i >= team->size() || config.IsNotHero(id)) {
            heroVisuals[i]->UpdateDefault();
            continue;
        }
        heroVisuals[i]->UpdateView(Roster().GetHeroInfo(id));
        // The slot decides how the model is presented; only the hero's id is filled in before
        // sending.
        ShowHeroModelRequest request = presentConfig->GetShowModelRequest(i);
        request.heroId = id;
        request.Send();
    }
}

KAVO_REGISTER(BattleHeroesSelector, BattleHeroesSelectMessageSender, BattleHeroesSelectedIndexFiledModifier,
              BattleHeroSelectEraser, ClearSelectedHeroTeamButton, BattleHeroesPresenter,
              TeamHeroSelectorWindowController, JackpotRewardText)

} // namespace kavo

#include "moc_TeamSelection.cpp"
