/*
 * Keeps two picker labels in step with the list of the current mode: one shows the number of
 * heroes, the other a message when there are none. Both call ListedHeroes afresh on each event
 * instead of keeping a count. The counter follows some events even while disabled; the message
 * listens only while enabled, so it catches up each time it is enabled.
 */
#include "heroes/picker/PickerLabels.h"

#include "heroes/picker/SelectionConditions.h"
#include "net/services/NetworkService.h"

namespace kavo {

void TotalHeroesText::OnCreated() {
    for (const QString& event : {EventName::PlayerEvent::SelectHeroMode, EventName::PlayerEvent::BreedingHeroes,
                                 EventName::PlayerEvent::FusionHeroes}) {
        Listen(event, &TotalHeroesText::UpdateView);
    }
}

void TotalHeroesText::OnEnabled() {
    UpdateView();
    for (const QString& event :
         {EventName::Server::GetListHero, EventName::Server::RestoreHeroLevel, EventName::Server::BreedingHero}) {
        ListenWhileEnabled(event, &TotalHeroesText::UpdateView);
    }
}

void TotalHeroesText::UpdateView() {
    // This test comes before the roster is counted, so a logged-out player sees the default text
    // and not a number.
    if (NetworkService::IsNotLogged()) {
        contentText->SetText(contentDefault);
        return;
    }
    // With no mode on the bus the last known one is kept, which is None at the start.
    _selectHeroMode = Bus::DataOr(EventName::PlayerEvent::SelectHeroMode, _selectHeroMode);
    contentText->SetText(QString::number(ListedHeroes(_selectHeroMode).size()));
}

void EmptyHeroListText::OnEnabled() {
    OnModeChanged();
    for (const QString& event :
         {EventName::Server::GetListHero, EventName::Server::RestoreHeroLevel, EventName::Server::BreedingHero,
          EventName::Server::FusionHero, EventName::PlayerEvent::SelectHeroMode, EventName::PlayerEvent::BreedingHeroes,
          EventName::PlayerEvent::FusionHeroes}) {
        ListenWhileEnabled(event, &EmptyHeroListText::OnModeChanged);
    }
}

void EmptyHeroListText::OnModeChanged() {
    const auto mode = Bus::Data<SelectHeroMode>(EventName::PlayerEvent::SelectHeroMode);
    // Without a mode or a login nothing is updated, and the label stays as it was. This avoids
    // announcing an empty list before there is one to judge.
    if (mode && !NetworkService::IsNotLogged()) {
        _selectHeroMode = *mode;
        UpdateView();
    }
}

void EmptyHeroListText::UpdateView() {
    // Text and visibility are set together from one result, so the label is never shown with an
    // old message.
    const bool empty = ListedHeroes(_selectHeroMode).isEmpty();
    text->SetText(empty ? emptyHeroListString : QString());
    SetActive(text, empty);
}

KAVO_REGISTER(TotalHeroesText, EmptyHeroListText)

} // namespace kavo

#include "moc_PickerLabels.cpp"
