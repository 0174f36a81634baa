/*
 * Passes the avatar choice around as one bus state holding the settled avatar, the choice being
 * made and the heroes on offer. A roster event makes the manager publish a settled state; a click
 * on a cell changes only the choice, and the confirm button copies the choice over the avatar. The
 * views redraw from each publish and hold no choice of their own. Device storage is written when a
 * published state is settled and differs from what is stored.
 */
#include "heroes/avatar/Avatar.h"

#include "engine/platform/Preferences.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {

namespace KAVOSystem::UI::Screens::Popups::Setting::Avatar {

AvatarSettingStorage AvatarSettingStorage::LoadLocal() {
    // The id is kept as text; text that is not a number reads as 0, the same as nothing stored.
    return {Preferences::GetString("avatarID", "0").toLongLong()};
}

void AvatarSettingStorage::SaveLocal() const {
    Preferences::SetString("avatarID", QString::number(avatarID));
}

} // namespace KAVOSystem::UI::Screens::Popups::Setting::Avatar

namespace {

bool IsLogged() {
    return !NetworkService::IsNotLogged();
}

} // namespace

void AvatarManager::OnCreated() {
    Listen(EventName::Server::GetListHero, &AvatarManager::Rebuild);
    Listen(AvatarData::Channel(), &AvatarManager::Store);
}

void AvatarManager::Rebuild() {
    const GetHeroListServerService& roster = Roster();
    const qint64 stored = AvatarID();
    // A stored hero that has left the roster gives way to the roster's own pick. With 7 stored, no
    // 7 in the roster and a pick of 12, this publishes 12 twice, and Store then saves 12.
    const qint64 avatar = roster.ContainHero(stored) ? stored : roster.GetHeroAvatarId();
    AvatarData{avatar, avatar, roster.Ids()}.Publish();
}

void AvatarManager::Store() {
    const auto state = AvatarData::Current();
    // While a choice is pending the two ids differ and nothing is saved, so browsing the cells
    // never touches the storage.
    if (state && !state->IsCanChangeAvatar() && state->selfAvatarID != AvatarID()) {
        AvatarSettingStorage{state->selfAvatarID}.SaveLocal();
    }
}

void AvatarInformationCellView::OnCreated() {
    On(button, &Button::clicked, [this] {
        if (const auto state = AvatarData::Current(); state && IsLogged()) {
            AvatarData{state->selfAvatarID, _heroID, state->avatarIDs}.Publish();
        }
    });
}

void AvatarInformationCellView::OnEnabled() {
    ListenWhileEnabled(AvatarData::Channel(), [this] {
        if (const auto state = AvatarData::Current(); state && IsLogged()) {
            Mark(_heroID == state->selectAvatarID);
        }
    });
}

void AvatarInformationCellView::SetHero(qint64 heroId) {
    _heroID = heroId;
    heroAvatar->UpdateView(heroId);
}

void AvatarInformationCellView::Mark(bool selected) {
    selectedBackground->SetSprite(selected ? selectedSprite : unselectedSprite);
    // A state without a sprite name hides the background instead of leaving the previous picture
    // up.
    SetActive(selectedBackground, !selectedBackground->SpriteName().isEmpty());
}

void AvatarFieldScroller::OnEnabled() {
    // The roster may have changed while the popup was shut.
    _isHasContent = false;
    Build();
    ListenWhileEnabled(AvatarData::Channel(), &AvatarFieldScroller::Build);
    // Without lowering the flag, Build would return early and keep the cells of the old roster.
    ListenWhileEnabled(EventName::Server::GetListHero, [this] {
        _isHasContent = false;
        Build();
    });
}

void AvatarFieldScroller::Build() {
    // Every click on a cell publishes too, so the flag keeps the grid from being rebuilt at each
    // choice. An empty list leaves it false, and the next publish tries again.
    const auto state = AvatarData::Current();
    if (!state || _isHasContent) {
        return;
    }
    _isHasContent = !state->avatarIDs.isEmpty();
    // The cell filler holds its own copy of the state, so an index still matches the list whose
    // size was given here, even after later publishes.
    scrollRect->Show({state->avatarIDs.size(),
                      [shown = *state](QQuickItem* item, qsizetype index) {
                          auto* cell = FindComponentBelow<AvatarInformationCellView>(item);
                          item->setObjectName(Format("Avatar {0}", index));
                          cell->SetHero(shown.avatarIDs[index]);
                          // A cell that scrolls into view marks the choice as it is now.
                          const auto now = AvatarData::Current().value_or(shown);
                          cell->Mark(shown.avatarIDs[index] == now.selectAvatarID);
                      },
                      [this](qsizetype) { return avatarInformationCellViewTemplate; }});
}

void AvatarCurrentView::OnEnabled() {
    _isUpdateViewFirst = true;
    Draw();
    ListenWhileEnabled(AvatarData::Channel(), &AvatarCurrentView::Draw);
}

void AvatarCurrentView::Draw() {
    const auto state = AvatarData::Current();
    if (state && IsLogged()) {
        avatar->UpdateView(_isUpdateViewFirst ? state->selfAvatarID : state->selectAvatarID);
        // Lowered only after a real draw: if there is no state or login at opening, the first draw
        // that succeeds still shows the settled avatar.
        _isUpdateViewFirst = false;
    }
}

void AvatarCurrentView::OnDisabled() {
    if (const auto state = AvatarData::Current(); state && IsLogged()) {
        AvatarData{state->selfAvatarID, state->selfAvatarID, state->avatarIDs}.Publish();
    }
}

void ConfirmAvatarButton::OnCreated() {
    confirmButton->SetAllowedBy(this, false);
    On(confirmButton, &Button::clicked, [] {
        if (const auto state = AvatarData::Current(); state && IsLogged() && state->IsCanChangeAvatar()) {
            // Making both ids equal settles the choice: Store saves it and Reflect disables the
            // button again.
            AvatarData{state->selectAvatarID, state->selectAvatarID, state->avatarIDs}.Publish();
        }
    });
}

void ConfirmAvatarButton::OnEnabled() {
    confirmButton->SetAllowedBy(this, false);
    ListenWhileEnabled(AvatarData::Channel(), &ConfirmAvatarButton::Reflect);
}

void ConfirmAvatarButton::Reflect() {
    const auto state = AvatarData::Current();
    confirmButton->SetAllowedBy(this, state && IsLogged() && state->IsCanChangeAvatar());
}

void AvatarEmptyText::OnEnabled() {
    Draw();
    ListenWhileEnabled(AvatarData::Channel(), &AvatarEmptyText::Draw);
}

void AvatarEmptyText::Draw() {
    if (const auto state = AvatarData::Current(); state && IsLogged()) {
        const bool empty = state->avatarIDs.isEmpty();
        text->SetText(empty ? emptyListString : QString());
        SetActive(text, empty);
    }
}

void PlayerSelfAvatar::OnEnabled() {
    Draw();
    ListenWhileEnabled(AvatarData::Channel(), &PlayerSelfAvatar::Draw);
}

void PlayerSelfAvatar::Draw() {
    if (const auto state = AvatarData::Current()) {
        // Reads only the settled id, so a pending choice does not show here.
        state->selfAvatarID == 0 ? heroCoreView->UpdateDefault() : heroCoreView->UpdateView(state->selfAvatarID);
    }
}

KAVO_REGISTER(AvatarManager, AvatarSettingPopupController, AvatarInformationCellView, AvatarFieldScroller,
              AvatarCurrentView, ConfirmAvatarButton, AvatarEmptyText, PlayerSelfAvatar)

} // namespace kavo

#include "moc_Avatar.cpp"
