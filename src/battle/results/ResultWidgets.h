#pragma once

#include "battle/BattleMode.h"
#include "core/events/EventName.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "ui/controllers/AScreenController.h"
#include "ui/flow/UIRequest.h"

namespace kavo {

class FragmentItemCoreView;
class HeroRarityArtSet;
class HeroVisual;
class ProcessBar;
class PvpTicketCoreView;
class ShowHeroModelRequestAsset;
class UIObject;

/// Whether a result can be shown: it was not refused, it has both rows, and the player's main hero is known.
bool IsShowableResult();

/// The emblem of a won or lost battle; a tap anywhere leads to the reward when there was one, else to the result.
class BattleResultStatus : public Component {
    KAVO_COMPONENT
    KAVO_REF(Button, button)
    KAVO_REF(Picture, statusImage)
    KAVO_FIELD(QString, winSprite)
    KAVO_FIELD(QString, loseSprite)
    KAVO_REF(UIRequestAsset, resultRequest)
    KAVO_REF(UIRequestAsset, rewardRequest)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Refresh();
    void Continue() const;

    bool _isFirstUpdated = false;
};

/// The title of a PvP result.
class PvpTitleResultText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, title)
    KAVO_FIELD(QString, winSprite)
    KAVO_FIELD(QString, loseSprite)

private:
    void OnCreated() override;
    void Refresh();
};

/// Shows what tells of an opponent who left, and hides the rest; or the other way round.
class OpinionDisconnectHandler : public Component {
    KAVO_COMPONENT
    KAVO_LIST(QQuickItem, activeWhenDisconnectObjects)
    KAVO_LIST(QQuickItem, inactiveWhenDisconnectObjects)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// Leads from the notice of a leaving opponent to the result.
class PvPOpinionDisconnectButton : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIRequestAsset, statusPopupRequest)

private:
    void OnCreated() override;
};

/// A moment after a battle ends, opens the notice of a leaving opponent or the result.
class ServerResponseScreenHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(UIRequestAsset, battleOpinionDisconnectRequest)
    KAVO_REF(UIRequestAsset, battleResultStatusRequest)
    /// Also sent when the result cannot be shown, after the refusal has been told.
    KAVO_LIST(UIRequestAsset, battleRefusedRequests)

private:
    void OnCreated() override;
};

/// The victory or defeat flag over a side's score.
class BattleResultFlag : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, flagImage)
    KAVO_FIELD(QString, victory)
    KAVO_FIELD(QString, lose)

private:
    void OnCreated() override;
    void Refresh();
};

/// The sound of one result.
class ResultBattleSoundPair : public SceneData {
    KAVO_DATA
    KAVO_FIELD(ResultBattle, result, ResultBattle::Victory)
    KAVO_FIELD(QString, sound)
};

/// The sounds of the results.
class BattleResultSoundEffectSet : public SceneData {
    KAVO_DATA
    Q_CLASSINFO("DefaultProperty", "resultBattleSoundPairs")
    KAVO_LIST(ResultBattleSoundPair, resultBattleSoundPairs)

    /// The sound of the first pair of that result; none when there is no such pair.
    QString GetSound(ResultBattle result) const;
};

/// The sound of each result, a moment after the end.
class BattleResultSoundEffectEmitter : public Component {
    KAVO_COMPONENT
    KAVO_REF(BattleResultSoundEffectSet, soundSet)

private:
    void OnCreated() override;
};

/// A side's damage, with its main hero's portrait.
class PlayerResultBattleInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(HeroVisual, heroAvatar)
    KAVO_REF(Label, scoreText)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// The main hero's level on the colour of its rarity, and its experience, with what the battle added.
class ExpHeroProgressPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroRarityArtSet, heroRarityArtSet)
    KAVO_REF(Picture, backgroundLevel)
    KAVO_REF(ProcessBar, expBar)
    KAVO_REF(Label, levelText)
    KAVO_REF(Label, addScoreText)
    KAVO_OPTIONAL_REF(HeroVisual, heroAvatar)

private:
    void OnCreated() override;
    /// Counts from the hero as the battle found it, so that showing it again adds nothing.
    void Refresh();
};

/// What the battle paid: a fragment, else tickets, else its Pebran split into damage and last hit.
class RewardBattleInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, totalRewardText)
    KAVO_REF(Label, damageRewardText)
    KAVO_REF(Label, lastHitRewardText)
    KAVO_REF(FragmentItemCoreView, itemFragment)
    KAVO_REF(PvpTicketCoreView, pvpTicket)
    KAVO_LIST(QQuickItem, dropItemFragmentObjects)
    KAVO_LIST(QQuickItem, dropPvPTicketObjects)
    KAVO_LIST(QQuickItem, dropTokenObjects)
    /// Back to the PvP information, after a PvP battle only.
    KAVO_OPTIONAL_REF(Button, backButton)
    KAVO_LIST(UIRequestAsset, backRequests)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Back() const;
};

/// After a battle against the bot, the main hero stands on the stage.
class WinHeroModelPresenter : public Component {
    KAVO_COMPONENT
    KAVO_REF(ShowHeroModelRequestAsset, showHeroModelRequest)

private:
    void OnCreated() override;
};

/// Starts another battle of the same mode, when the mode allows one.
class NextBattleButton : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(UIObject, resultScreen)

    static bool IsCanPvp();
    static bool IsCanPvpInTimeLimit();
    static bool IsCanPvpByTicket();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Click();

    Button* _button = nullptr;
    bool _isAsking = false;
};

/// Announces the table of what a PvE win pays.
class PvERewardPopupController : public AKavoScreenController {
    KAVO_COMPONENT
};

/// The Pebran that a PvE win pays for a main hero of each star.
class PvERewardInfoPanel : public Component {
    KAVO_COMPONENT
    KAVO_LIST(Label, starOfHeroTexts)
    KAVO_LIST(Label, tokenRewardTexts)

    /// The configuration that the table is filled from, whenever it comes while the table waits for it.
    static inline const QString LoadGameConfigServerEvent = EventName::Server::LoadGameConfig;

private:
    void OnEnabled() override;
    void Fill();

    bool _isHadContent = false;
};

} // namespace kavo
