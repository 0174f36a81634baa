#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisual.h"
#include "ui/controllers/AScreenController.h"

#ifndef Q_MOC_RUN
#include "battle/BattleMode.h"
#endif

namespace kavo {

/// The window that shows the picked hero: its card follows "select_hero", refreshed from every new roster.
class ViewHeroInfoWindowController : public AKavoScreenController {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, heroVisual)

    static inline const QString SelectHeroEvent = EventName::PlayerEvent::SelectHero;
    static inline const QString GetListHeroEvent = EventName::Server::GetListHero;

protected:
    void OtherActionOnEnable() override;
    void OtherActionOnDisable() override;

private:
    void ShowSelectedHero();
    void RefreshFromRoster();
};

/// Keeps a hero of the roster picked while the window is open: the first one when the pick is gone or unset.
class SelectDefaultHero : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
    void Choose();
};

/// One body part's level on the colour of its rarity.
class BodyPartSlotView : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, levelText)
    KAVO_REF(Picture, backgroundLevel)
    KAVO_REF(Picture, backgroundView)

    static inline const QString DefaultContent = "-";

    void UpdateView(const HeroResponse::BodyPart& part) { levelText->SetText(GetFormattedLevelText(part.level)); }
    static QString GetFormattedLevelText(int level);
    void UpdateRarityBackground(const Sprite& levelSprite, const Sprite& viewSprite);
};

/// The six body parts of the picked hero.
class SelectingHeroBodyPartsPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(RarityArtConfig, rarityArtConfig)
    KAVO_LIST(BodyPartSlotView, bodyPartViews)

private:
    void OnCreated() override;
    void Redraw();
};

/// Switches the roster between the views of two battle modes.
class ChangeViewBattleModeToggle : public Component {
    KAVO_COMPONENT
    KAVO_REF(Toggle, toggle)
    KAVO_FIELD(BattleMode, battleModeWhenOn, BattleMode::PvP)
    KAVO_FIELD(BattleMode, battleModeWhenOff, BattleMode::PvE)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Follow();
    void ChangeMode(bool isOn);

    BattleMode _currentMode = BattleMode::PvE;
};

} // namespace kavo
