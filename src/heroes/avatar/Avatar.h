#pragma once

#include "engine/graphics/Label.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "heroes/avatar/AvatarData.h"
#include "heroes/card/HeroVisual.h"
#include "ui/controllers/AScreenController.h"

namespace kavo {

/// Rebuilds the avatar state from every roster, and stores an avatar once it is chosen. It lives from start-up.
class AvatarManager : public Component {
    KAVO_COMPONENT

    /// The stored avatar.
    static qint64 AvatarID() { return AvatarSettingStorage::LoadLocal().avatarID; }

private:
    void OnCreated() override;
    void Rebuild();
    void Store();
};

/// The controller of the avatar popup, which adds nothing to its base.
class AvatarSettingPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// One hero on offer as the avatar.
class AvatarInformationCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Picture, selectedBackground)
    KAVO_FIELD(QString, selectedSprite)
    KAVO_FIELD(QString, unselectedSprite)
    KAVO_REF(HeroVisual, heroAvatar)

    qint64 HeroID() const { return _heroID; }
    void SetHero(qint64 heroId);
    void Mark(bool selected);

private:
    void OnCreated() override;
    void OnEnabled() override;

    qint64 _heroID = 0;
};

/// The grid of heroes on offer, which holds only the cells on view. It is built afresh at each opening and at each
/// roster that comes while it is open.
class AvatarFieldScroller : public Component {
    KAVO_COMPONENT
    KAVO_REF(RecyclingList, scrollRect)
    /// An `AvatarInformationCellView`.
    KAVO_REF(QQmlComponent, avatarInformationCellViewTemplate)

private:
    void OnEnabled() override;
    void Build();

    bool _isHasContent = false;
};

/// Shows the avatar, then the choice in the making; closing drops a choice that was not confirmed.
class AvatarCurrentView : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, avatar)

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Draw();

    bool _isUpdateViewFirst = false;
};

/// Makes the choice the avatar.
class ConfirmAvatarButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, confirmButton)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Reflect();
};

/// Says so when there is no hero to choose. It shows and hides `text`, and stays on itself, so that it comes back
/// when the roster is empty again.
class AvatarEmptyText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, emptyListString)

private:
    void OnEnabled() override;
    void Draw();
};

/// The player's avatar, wherever the player's own card is shown.
class PlayerSelfAvatar : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroCoreView)

private:
    void OnEnabled() override;
    void Draw();
};

} // namespace kavo
