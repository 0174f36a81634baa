/*
 * These widgets show the state of a running battle, which they read from the stored replies of the
 * battle services when the bus announces an event. Start of game fills in players, boss and buffs;
 * phases and rounds drive the titles and counters. An attack reply sets off health, damage and
 * card result, each after its own configured delay so that they follow the hit's animation. At the
 * end, one widget signals which kind of battle it was, and another closes the windows it had
 * opened.
 */
#include "battle/hud/HudWidgets.h"

#include "battle/cards/CardWidgets.h"
#include "battle/services/AttackBossServerService.h"
#include "battle/services/BattleScreenHandlers.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/InGameServices.h"
#include "battle/services/StartGameServerService.h"
#include "core/clock/VersatileText.h"
#include "core/startup/GameManager.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "heroes/art/HeroArtSets.h"
#include "heroes/card/HeroVisual.h"
#include "heroes/record/HeroConfigs.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/team/MutualCalculator.h"
#include "nation/NationConfig.h"
#include "net/services/NetworkService.h"
#include "ui/widgets/PlayerAddressFormatConfig.h"
#include "ui/widgets/ProcessBar.h"

namespace kavo {
namespace {

bool HasBattle() {
    return !StartGameServerService::Response().IsError();
}

StartGameResponse::PlayerInfo PlayerOf(Owner owner) {
    return StartGameServerService::Data().GetPlayerInfo(owner);
}

/// A hit that was refused plays nothing.
bool HasHit() {
    return !AttackBossServerService::Response().IsError();
}

// The step is a pointer to a member, so one function serves all the delays. Without a delay config
// it gives 0 and the effect is due at once.
double Delay(float DelayResponseCallbackConfig::*step) {
    const DelayResponseCallbackConfig* delays = AttackBossServerService::DelayResponse();
    return delays ? delays->*step : 0.0;
}

void PlaySound(const QString& clip) {
    if (!clip.isEmpty()) {
        Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_EFFECT, clip);
    }
}

} // namespace

void BattleBossHealthBar::OnCreated() {
    _delayUpdateView = Delay(&DelayResponseCallbackConfig::healthBarChange);
    Listen(EventName::Server::AttackBoss, [this] {
        if (HasHit()) {
            // The health is read when the delay has passed, not when the hit arrives.
            After(_delayUpdateView, [this] { Show(AttackBossServerService::Response().data.bossHealth); });
        }
    });
}

void BattleBossHealthBar::OnEnabled() {
    if (HasBattle()) {
        // The maximum has to be set before Show, which uses it as the bar's upper bound.
        _maxHealth = StartGameServerService::Data().boss.healthInit;
        Show(_maxHealth);
    }
}

void BattleBossHealthBar::Show(int health) {
    // std::clamp needs its lower bound not above its upper one, so a negative maximum is raised to
    // 0 for the bound.
    healthBar->UpdateView(std::clamp(health, 0, std::max(_maxHealth, 0)), _maxHealth);
    text->SetText(Format("{0:N0}/{1:N0}", health, _maxHealth));
}

void BattleAttackBossDamageText::OnCreated() {
    // It hides itself until a hit; the listener stays, and Float makes it visible again. A drawn
    // round deals no number to show.
    SetActive(Object(), false);
    Listen(EventName::Server::AttackBoss, [this] {
        if (HasHit() && !AttackBossResponseUtils::IsRoundDraw(AttackBossServerService::Response().data)) {
            After(Delay(&DelayResponseCallbackConfig::showDamageText), &BattleAttackBossDamageText::Float);
        }
    });
}

void BattleAttackBossDamageText::Float() {
    const AttackBossResponse& hit = AttackBossServerService::Response().data;
    // The text is made active before its colour and its float are set going.
    SetActive(Object(), true);
    damageText->TintDamageText(hit.isCritDamage);
    damageText->FloatingText(textFloatingConfig->distance, textFloatingConfig->duration, hit.attackDamage,
                             hit.isCritDamage);
    PlaySound(hit.isCritDamage ? criticalSound : hitSound);
}

void BattlePlayerDamageText::OnCreated() {
    // The delay is read once, at creation, and copied into the listener. The start of a game
    // refreshes the total without any delay.
    const double delay = Delay(&DelayResponseCallbackConfig::showDamageText);
    Listen(EventName::Server::AttackBoss, [this, delay] { After(delay, &BattlePlayerDamageText::Refresh); });
    Listen(EventName::Server::StartGame, &BattlePlayerDamageText::Refresh);
}

void BattlePlayerDamageText::Refresh() {
    damageText->SetText(Format("{0:N0}", AttackBossServerService::GetTotalDamage(owner)));
}

void BattleTimeLineFieldTextsViewer::OnCreated() {
    // The screen is made for the first battle, after its start was announced.
    if (HasBattle()) {
        // The start event has already passed by then, so the count is set here. Without it the
        // first round would count up from the field's initial value instead of from 0.
        _clientTurn = 0;
    }
    Listen(EventName::Server::StartGame, [this] {
        _clientTurn = 0;
        ShowTurn();
    });
    Listen(EventName::Server::StartPhase, [this] {
        if (!StartPhaseServerService::Response().IsError()) {
            _clientPhase = StartPhaseServerService::Response().data.phaseIndex;
            ShowPhase();
        }
    });
    Listen(EventName::Server::StartRound, [this] {
        // Rounds are counted here, while the phase number comes from the server's reply. The third
        // round after the start shows 3.
        ++_clientTurn;
        ShowTurn();
    });
}

void BattleTimeLineFieldTextsViewer::OnEnabled() {
    // The screen opens at a battle's start, before its first phase: the last battle's phase is not this one's.
    phraseText->SetText({});
    turnText->SetText({});
}

QString BattleTimeLineFieldTextsViewer::Shown(const QString& prefix, int number) const {
    // One reserved number stands for "not known yet" and shows as empty text, without the prefix.
    return number == unreasonableValue ? QString() : prefix + QString::number(number);
}

void BattleTimeLineFieldTextsViewer::ShowPhase() {
    phraseText->SetText(Shown(prefixFormatPhaseText, _clientPhase));
}

void BattleTimeLineFieldTextsViewer::ShowTurn() {
    turnText->SetText(Shown(prefixFormatTurnText, _clientTurn));
}

void MotionText::Validate() {
    if (motionConfigs.isEmpty()) {
        ReportFault(this, "a motion text needs at least one leg");
    }
}

QString PhraseBattleData::GetFormattedPhraseNumber(int phase) {
    return Format("Phase {0}", phase);
}

QString PhraseBattleData::GetFormattedDamagePercentage(float surplus) {
    // The surplus is a fraction on top of full damage: 0 gives "100% Damage" and 0.5 gives "150%
    // Damage".
    const float percentage = (surplus + 1) * 100;
    return Format("{0}% Damage", percentage);
}

void MotionText::StartMotion(const MotionTextData& data) {
    motionText->SetText(data.titleContent);
    motionText->SetColor(data.colorText);
    // Routines left from an earlier start are stopped, so that two of them do not move the same
    // text or play its sounds twice.
    _moving.Stop();
    _sounding.Stop();
    _moving = StartRoutine(Move());
    _sounding = StartRoutine(Sound());
}

void MotionText::ReStartPosition() {
    if (!motionConfigs.isEmpty()) {
        // Running tweens are killed first, or they would carry the text away from its start again.
        // An empty list has no first leg to place it at.
        Tween::KillAllOf(Object());
        PlaceAt(motionConfigs.first()->motionPositionTransformStart);
    }
}

QPointF MotionText::PositionOf(const QQuickItem* anchor) const {
    // An item's position is relative to its parent, so the anchor's origin is mapped into the
    // parent's coordinates. The text therefore needs a parent item.
    return Object()->parentItem()->mapFromItem(anchor, QPointF());
}

Routine MotionText::Move() {
    // The copy keeps the loop valid across its waits even if the list changes meanwhile.
    for (const MotionTextConfig* leg : QList(motionConfigs)) {
        co_await Seconds(leg->delayMotion);
        PlaceAt(leg->motionPositionTransformStart);
        // The move is not awaited: the next leg's delay counts from the start of this one. If this
        // leg lasts 0.5 seconds and the next has a delay of 2, the text rests for 1.5 seconds
        // between them.
        Tweens::Move(Object(), PositionOf(leg->motionPositionTransformTarget), leg->durationMotion)
            .SetEase(leg->easeMotion);
    }
}

// Sounds have a routine of their own, so waiting for a sound does not hold up the movement.
Routine MotionText::Sound() {
    for (const MotionTextConfig* leg : QList(motionConfigs)) {
        co_await Seconds(leg->delayMotion);
        if (!leg->soundEffectWhenMotion.isEmpty()) {
            co_await Seconds(leg->delayPlaySoundEffect);
            PlaySound(leg->soundEffectWhenMotion);
        }
    }
}

void ChangePhraseBattleHandler::OnCreated() {
    Listen(EventName::Server::StartPhase, &ChangePhraseBattleHandler::OnStartPhase);
}

void ChangePhraseBattleHandler::OnEnabled() {
    // Both texts go back to their start before a postponed motion is played.
    phraseTitleMotionText->ReStartPosition();
    buffInfoMotionText->ReStartPosition();
    if (_haveRequestPerformMotion) {
        PerformMotion();
    }
}

void ChangePhraseBattleHandler::OnStartPhase() {
    if (StartPhaseServerService::Response().IsError()) {
        return;
    }
    if (IsActiveInHierarchy(Object())) {
        PerformMotion();
    } else {
        // A phase that starts while this is hidden is remembered and played at the next enabling.
        // Several such phases give one motion, for the latest, since PerformMotion reads the reply
        // from the bus.
        _haveRequestPerformMotion = true;
    }
}

void ChangePhraseBattleHandler::PerformMotion() {
    _haveRequestPerformMotion = false;
    const auto phase =
        PhraseBattleData::ConvertFromResponse(Bus::DataOr<StartPhaseResponse>(EventName::Server::StartPhase));
    phraseTitleMotionText->StartMotion({PhraseBattleData::GetFormattedPhraseNumber(phase.phraseNumber), textColor});
    buffInfoMotionText->StartMotion(
        {PhraseBattleData::GetFormattedDamagePercentage(phase.damagePercentage), textColor});
}

void EndRoundResultPresenter::Validate() {
    // Present shows two contents for a draw, so fewer than two cards is reported as a fault.
    if (cardImages.size() < 2 || cardContents.size() < 2) {
        ReportFault(this, "the round's result needs two cards, for a draw");
    }
}

void EndRoundResultPresenter::OnCreated() {
    SetActive(banner, false);
    Listen(EventName::Server::AttackBoss, [this] {
        if (!HasHit()) {
            return;
        }
        const double show = Delay(&DelayResponseCallbackConfig::showCardWin);
        After(show, &EndRoundResultPresenter::Present);
        // Both timers start at the hit, so the delays are added: showing after 1 second and hiding
        // after 2 more hides the banner 3 seconds after the hit.
        After(show + Delay(&DelayResponseCallbackConfig::hideCardWin), [this] { SetActive(banner, false); });
    });
}

void EndRoundResultPresenter::Present() {
    const AttackBossResponse& round = AttackBossServerService::Response().data;
    const bool isDraw = AttackBossResponseUtils::IsRoundDraw(round);
    const int card = AttackBossResponseUtils::GetCardWin(round);
    statusText->SetText(isDraw ? "Draw Card" : "Win Card");
    for (qsizetype slot = 0; slot < cardContents.size(); ++slot) {
        // A draw shows the first two contents, a win only the first. The pictures, numbers and
        // pips are all set to the same card, as the two cards of a draw are equal.
        SetActive(cardContents[slot], slot < (isDraw ? 2 : 1));
    }
    for (Picture* image : cardImages) {
        image->SetSpriteName(cardConfig->GetCardSprite(card));
    }
    for (Label* number : cardNumbers) {
        number->SetText(QString::number(card));
    }
    for (VisualQuantityDisplayer* pips : cardPips) {
        pips->VisualDisplay(CardIndexConfig::PipsOf(card));
    }
    // The banner appears only once its contents are filled in, and the signal follows when it can
    // be seen.
    SetActive(banner, true);
    emit presented();
}

void LoseStreakBattleSetter::OnCreated() {
    SetActive(marker, false);
    Listen(EventName::Server::StartGame, [this] { SetActive(marker, false); });
    Listen(EventName::PlayerEvent::LoseTurnBattle, &LoseStreakBattleSetter::Refresh);
}

void LoseStreakBattleSetter::Refresh() {
    const auto streak = Bus::DataOr<PlayerLoseStreakInfo>(EventName::PlayerEvent::LoseTurnBattle);
    // The event carries one player's streak, so the marker shows only if that player is the one on
    // this side. News of the other player's streak hides it.
    SetActive(marker, streak.LoseStreak > 0 && streak.Address == PlayerOf(owner).id);
}

void LoseStreakText::OnCreated() {
    Listen(EventName::PlayerEvent::LoseTurnBattle, &LoseStreakText::Refresh);
    Listen(EventName::Server::StartGame, [this] { text->SetText(defaultString); });
    // The streak may have been announced before this text was created, so it is read once straight
    // away.
    Refresh();
}

void LoseStreakText::Refresh() {
    const int streak = AttackBossServerService::LoseStreak().LoseStreak;
    // With fromStreak at 3, streaks of 1 and 2 show the default text. The test against 0 keeps a
    // streak of 0 hidden even when fromStreak is 0 or lower.
    const bool shows = streak > 0 && streak >= fromStreak;
    text->SetText(shows ? Format(formatString, streak) : defaultString);
}

void SameBossElementBuffPanel::OnCreated() {
    Listen(EventName::Server::StartGame, &SameBossElementBuffPanel::Refresh);
}

void SameBossElementBuffPanel::Refresh() {
    if (!HasBattle() || NetworkService::IsNotLogged()) {
        return;
    }
    const auto main = HeroResponseUtils::GetMainHero(PlayerOf(owner).selectedHeros);
    const int boss = StartGameServerService::Data().boss.faction;
    // A team may have no main hero, so that is tested before its element is read. The boss's
    // faction and the hero's element are compared as plain numbers and must share one numbering.
    const bool isSame = main && static_cast<int>(HeroResponseUtils::GetElement(*main)) == boss;
    SetActive(contentParent, isSame);
    const ElementBuffConfig* buffs = GameManager::Instance()->elementBuffConfig;
    // Without a buff config the text is written with 0.
    buffText->SetText(Format(textFormat, buffs ? buffs->sameBossElement : 0.0F));
}

void BossElementImage::OnCreated() {
    Listen(EventName::Server::StartGame, &BossElementImage::Refresh);
}

void BossElementImage::Refresh() {
    if (HasBattle()) {
        // The faction number is used directly as a hero element, so the two must keep the same
        // order.
        image->SetSprite(artConfig->GetSprite(static_cast<HeroElement>(StartGameServerService::Data().boss.faction)));
    }
}

void BattlePlayerAddressText::OnCreated() {
    Listen(EventName::Server::StartGame, &BattlePlayerAddressText::Refresh);
}

void BattlePlayerAddressText::Refresh() {
    if (HasBattle()) {
        text->ShowAsWritten(formatConfig->FormattedAddress(PlayerOf(owner).id));
    }
}

void BattlePlayerNationImage::OnCreated() {
    Listen(EventName::Server::StartGame, &BattlePlayerNationImage::Refresh);
}

void BattlePlayerNationImage::Refresh() {
    if (HasBattle()) {
        // The nation's art is a string that is set as text, not as the name of a sprite.
        image->SetText(nationConfig->GetNation(PlayerOf(owner).nation).art);
    }
}

void HeroAvatarCellView::UpdateView(qint64 heroId) {
    avatar->UpdateView(heroId);
}

void BattleSubHeroAvatars::OnCreated() {
    Listen(EventName::Server::StartGame, &BattleSubHeroAvatars::Refresh);
}

void BattleSubHeroAvatars::Refresh() {
    if (!HasBattle()) {
        return;
    }
    const HeroList team = PlayerOf(owner).selectedHeros;
    // The main avatar is optional and takes the first hero of the team; the scroller gets the ids
    // of the supporting heroes, in the order GetSubHeroes returns them.
    if (mainAvatar) {
        mainAvatar->UpdateView(team.value(0));
    }
    QList<qint64> supports;
    for (const HeroResponse& hero : HeroResponseUtils::GetSubHeroes(team)) {
        supports.append(HeroResponseUtils::GetID(hero));
    }
    scroller->Show<HeroAvatarCellView>(cellViewTemplate, supports, &HeroAvatarCellView::UpdateView);
}

void MutualHeroesPlayerBattleText::OnCreated() {
    // It hears the next battle while it hides.
    Listen(EventName::Server::StartGame, &MutualHeroesPlayerBattleText::Refresh);
}

void MutualHeroesPlayerBattleText::Refresh() {
    const float buff = MutualCalculator::CalculatePercentSubHeroTotal(PlayerOf(owner).selectedHeros);
    buffText->SetText(Format(textFormat, buff));
    // A buff of 0 hides the text only if isDisableOnZeroValue is set. A later battle with a buff
    // brings it back.
    SetActive(Object(), !isDisableOnZeroValue || buff != 0);
}

void DoEventsBasedOnBattleMode::OnEnabled() {
    const auto mode = Bus::DataOr(EventName::Client::Battle::BattleMode, BattleMode::None);
    // With no mode chosen or a failed end reply, no signal goes out; otherwise exactly one does.
    if (mode == BattleMode::None || EndGameServerService::Response().IsError()) {
        return;
    }
    if (mode != BattleMode::PvP) {
        emit onPvEMode();
    } else if (EndGameServerService::Data().IsOpinionQuitPvp()) {
        emit onPvPDisconnectMode();
    } else {
        emit onPvPMode();
    }
}

void SetBattleModeButton::OnCreated() {
    // The mode stays on the bus, where DoEventsBasedOnBattleMode reads it after the battle.
    On(Own<Button>(), &Button::clicked, [this] { Bus::Emit(EventName::Client::Battle::BattleMode, battleMode); });
}

void BattleEventActivator::OnCreated() {
    // The listeners are set at creation and go on while the object is inactive, so an event can
    // switch it on again after another has switched it off.
    Listen(EventName::Server::StartGame, [this] { SetActive(Object(), enableWhenStartGame); });
    Listen(EventName::Server::EndGame, [this] { SetActive(Object(), enableWhenEndGame); });
}

void BattleWindowHandler::OnCreated() {
    Listen(EventName::Server::EndGame, &BattleWindowHandler::CloseOpened);
}

void BattleWindowHandler::OnEnabled() {
    for (QQuickItem* object : objects) {
        // The objects first take the opposite of their final state. With isActive true they are
        // hidden now and shown once the wait is over, together with the window requests.
        SetActive(object, !isActive);
    }
    // Enabling again restarts the wait instead of adding a second one.
    _opening.Stop();
    _opening = After(time, [this] {
        UIRequestExtension::SendRequest(uiRequests);
        for (QQuickItem* object : objects) {
            SetActive(object, isActive);
        }
    });
}

void BattleWindowHandler::CloseOpened() {
    // A battle that ends during the wait must not open its windows afterwards.
    _opening.Stop();
    for (const UIRequestAsset* request : uiRequests) {
        // Only requests that open something have a window to close; others in the list are passed
        // over.
        if (request->action == UIAction::Open) {
            UIRequest{UIAction::Close, request->uiId, request->haveAnimation, {}}.SendRequest();
        }
    }
}

KAVO_REGISTER(BattleBossHealthBar, TextFloatingConfig, BattleAttackBossDamageText, BattlePlayerDamageText,
              BattleTimeLineFieldTextsViewer, MotionTextConfig, MotionText, ChangePhraseBattleHandler,
              EndRoundResultPresenter, LoseStreakBattleSetter, LoseStreakText, LoseStreakCountText, LoseStreakBuffText,
              SameBossElementBuffPanel, BossElementImage, BattlePlayerAddressText, BattlePlayerNationImage,
              HeroAvatarCellView, BattleSubHeroAvatars, MutualHeroesPlayerBattleText, DoEventsBasedOnBattleMode,
              SetBattleModeButton, PositionRectChanger, BattleEventActivator, BattleWindowHandler)

} // namespace kavo

#include "moc_HudWidgets.cpp"
