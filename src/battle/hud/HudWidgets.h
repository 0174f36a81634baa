#pragma once

#include "battle/BattleMode.h"
#include "battle/records/RoundRecords.h"
#include "engine/animation/Rig.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "ui/flow/UIRequest.h"
#include "ui/widgets/VisualQuantityDisplayer.h"

namespace kavo {

class CardIndexConfig;
class ElementArtSet;
class HeroVisual;
class NationConfig;
class PlayerAddressFormatConfig;
class ProcessBar;
class VersatileText;

/// The boss's health: its bar glides to each hit's result a moment after the hit is announced.
class BattleBossHealthBar : public Component {
    KAVO_COMPONENT
    KAVO_REF(ProcessBar, healthBar)
    KAVO_REF(Label, text)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Show(int health);

    int _maxHealth = 0;
    double _delayUpdateView = 0;
};

/// How far and for how long a number floats.
class TextFloatingConfig : public SceneData {
    KAVO_DATA
    /// Design pixels, y downward.
    KAVO_FIELD(QPointF, distance)
    KAVO_FIELD(double, duration, 0.7)
};

/// The damage of a hit, floating up from the boss; critical hits take their own look.
class BattleAttackBossDamageText : public Component {
    KAVO_COMPONENT
    KAVO_REF(VersatileText, damageText)
    KAVO_REF(TextFloatingConfig, textFloatingConfig)
    KAVO_FIELD(QString, hitSound)
    KAVO_FIELD(QString, criticalSound)

private:
    void OnCreated() override;
    void Float();
};

/// One side's damage in this battle so far.
class BattlePlayerDamageText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, damageText)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// The phase and turn counters. Each shows nothing from the screen's opening until its own news comes.
class BattleTimeLineFieldTextsViewer : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, phraseText)
    KAVO_REF(Label, turnText)
    KAVO_FIELD(int, unreasonableValue, -1)
    KAVO_FIELD(QString, prefixFormatPhaseText, "Phase ")
    KAVO_FIELD(QString, prefixFormatTurnText, "Turn ")

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowPhase();
    void ShowTurn();
    QString Shown(const QString& prefix, int number) const;

    int _clientPhase = -1;
    int _clientTurn = -1;
};

/// What the phase banner announces: the phase, and its damage as a surplus over plain damage.
struct PhraseBattleData {
    int phraseNumber = 0;
    float damagePercentage = 0;

    static PhraseBattleData ConvertFromResponse(const StartPhaseResponse& phase) {
        return {phase.phaseIndex, phase.damagePercent - 1};
    }
    static QString GetFormattedPhraseNumber(int phase);
    static QString GetFormattedDamagePercentage(float surplus);
};

/// What one motion text shows.
struct MotionTextData {
    QString titleContent;
    QColor colorText;
};

/// One leg of a motion text: from where to where, when and how, and the sound that goes with it.
class MotionTextConfig : public SceneData {
    KAVO_DATA
    KAVO_REF(QQuickItem, motionPositionTransformStart)
    KAVO_REF(QQuickItem, motionPositionTransformTarget)
    KAVO_FIELD(double, durationMotion)
    KAVO_FIELD(double, delayMotion)
    KAVO_FIELD(Ease, easeMotion, Ease::Linear)
    KAVO_FIELD(QString, soundEffectWhenMotion)
    KAVO_FIELD(double, delayPlaySoundEffect)
};

/// A text that flies leg by leg between places of the screen, moving the item it sits on, with a sound per leg.
/// Each leg starts its wait as soon as the last one's flight starts.
class MotionText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, motionText)
    KAVO_LIST(MotionTextConfig, motionConfigs)

    void StartMotion(const MotionTextData& data);
    void ReStartPosition();

private:
    void Validate() override;
    Routine Move();
    Routine Sound();
    void PlaceAt(const QQuickItem* anchor) const { Object()->setPosition(PositionOf(anchor)); }
    QPointF PositionOf(const QQuickItem* anchor) const;

    Job _moving;
    Job _sounding;
};

/// The banner that announces a phase and its damage; a phase announced while it was hidden shows when it opens.
class ChangePhraseBattleHandler : public Component {
    KAVO_COMPONENT
    KAVO_REF(MotionText, phraseTitleMotionText)
    KAVO_REF(MotionText, buffInfoMotionText)
    KAVO_FIELD(QColor, textColor, 0, 255, 255)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStartPhase();
    void PerformMotion();

    bool _haveRequestPerformMotion = false;
};

/// "Win Card" with the winning card, or "Draw Card" with both, shown for a while after each hit.
class EndRoundResultPresenter : public Component {
    KAVO_COMPONENT
    KAVO_REF(CardIndexConfig, cardConfig)
    KAVO_REF(Label, statusText)
    KAVO_LIST(Picture, cardImages)
    KAVO_LIST(Label, cardNumbers)
    KAVO_LIST(VisualQuantityDisplayer, cardPips)
    KAVO_LIST(QQuickItem, cardContents)
    KAVO_REF(QQuickItem, banner)

signals:
    /// Each time the banner comes up, with its cards' faces set.
    void presented();

private:
    void Validate() override;
    void OnCreated() override;
    void Present();
};

/// The marker of a side that keeps losing rounds.
class LoseStreakBattleSetter : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(QQuickItem, marker)

private:
    void OnCreated() override;
    void Refresh();
};

/// How many rounds in a row have been lost, or the buff that three of them give; each battle starts at the default.
class LoseStreakText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, defaultString, "0")
    KAVO_FIELD(QString, formatString, "Losing streak(s) : {0}")
    /// Below this streak the default shows; 0 shows the count from the first lost round.
    KAVO_FIELD(int, fromStreak)

    static constexpr int BuffEffectIndex = 3;

private:
    void OnCreated() override;
    void Refresh();
};

/// The rounds lost in a row.
class LoseStreakCountText : public LoseStreakText {
    KAVO_COMPONENT
};

/// The buff that a streak of three lost rounds gives.
class LoseStreakBuffText : public LoseStreakText {
    KAVO_COMPONENT

public:
    LoseStreakBuffText() {
        defaultString = "0%";
        formatString = "40%";
        fromStreak = BuffEffectIndex;
    }
};

/// The buff of a main hero of the boss's element, shown only when it applies.
class SameBossElementBuffPanel : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(QQuickItem, contentParent)
    KAVO_REF(Label, buffText)
    KAVO_FIELD(QString, textFormat, "+{0:P0}")

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// The boss's element.
class BossElementImage : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(ElementArtSet, artConfig)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// A side's address, shortened.
class BattlePlayerAddressText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, text)
    KAVO_REF(PlayerAddressFormatConfig, formatConfig)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// A side's nation, as its flag.
class BattlePlayerNationImage : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, image)
    KAVO_REF(NationConfig, nationConfig)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// One support hero of a side, as a cell of that side's list.
class HeroAvatarCellView : public Component {
    KAVO_COMPONENT
    KAVO_REF(HeroVisual, avatar)

    /// The roster's hero, or one known by its id alone.
    void UpdateView(qint64 heroId);
};

/// A side's main hero as a portrait, and its supports as a list.
class BattleSubHeroAvatars : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_OPTIONAL_REF(HeroVisual, mainAvatar)
    KAVO_REF(RecyclingList, scroller)
    KAVO_REF(QQmlComponent, cellViewTemplate)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// A side's support buff; hidden at 0 when so set, and shown again by a battle whose team has one.
class MutualHeroesPlayerBattleText : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(Owner, owner)
    KAVO_REF(Label, buffText)
    KAVO_FIELD(QString, textFormat, "+{0:P0}")
    KAVO_FIELD(bool, isDisableOnZeroValue)

private:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }
    void Refresh();
};

/// Runs the actions of the mode that the result is read in.
class DoEventsBasedOnBattleMode : public Component {
    KAVO_COMPONENT

signals:
    void onPvEMode();
    void onPvPMode();
    void onPvPDisconnectMode();

private:
    void OnEnabled() override;
};

/// A button that chooses the battle mode.
class SetBattleModeButton : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(BattleMode, battleMode, BattleMode::PvE)

private:
    void OnCreated() override;
};

/// Puts its target at one of two local places, for the action lists that lay a screen out by the battle mode.
class PositionRectChanger : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, target)
    KAVO_FIELD(QPointF, changePosition)
    KAVO_FIELD(QPointF, resetPosition)

public:
    KAVO_ACTION(changePlace, ChangePosition)
    KAVO_ACTION(resetPlace, ReSetPosition)
    void ChangePosition() { target->setPosition(changePosition); }
    void ReSetPosition() { target->setPosition(resetPosition); }
};

/// Shows or hides its object when a battle starts and when it ends.
class BattleEventActivator : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(bool, enableWhenStartGame)
    KAVO_FIELD(bool, enableWhenEndGame)

private:
    void OnCreated() override;
};

/// Opens the battle's side screens a moment after the battle screen, and closes them at its end.
class BattleWindowHandler : public Component {
    KAVO_COMPONENT
    KAVO_LIST(QQuickItem, objects)
    KAVO_LIST(UIRequestAsset, uiRequests)
    KAVO_FIELD(double, time)
    KAVO_FIELD(bool, isActive, true)

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { CloseOpened(); }
    void CloseOpened();

    Job _opening;
};

} // namespace kavo
