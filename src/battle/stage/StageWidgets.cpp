/*
 * Plays a boss battle on the stage by turning server answers into bus events that the models,
 * sounds and projectile react to. A start answer places both heroes and brings the boss on after a
 * delay. A round that is not a draw launches the winner's projectile, and the boss flinches on a
 * timer of its own. The end answer makes the boss fall and later hides the models. Apart from the
 * two shooters, which call ShootingEffect directly, the parts meet through the bus and the
 * services' latest answers, so a part that starts late catches up in OnEnabled.
 */
#include "battle/stage/StageWidgets.h"

#include "battle/services/AttackBossServerService.h"
#include "battle/services/EndGameServerService.h"
#include "battle/services/StartGameServerService.h"
#include "engine/core/Random.h"
#include "engine/world/Camera.h"
#include "heroes/model/HeroModelPoolEventHandler.h"
#include "heroes/model/ShowHeroModelRequest.h"
#include "heroes/record/HeroResponseUtils.h"
#include "heroes/roster/GetHeroListServerService.h"
#include "net/services/NetworkService.h"

namespace kavo {
namespace {

namespace Battle = EventName::ScreenEvent::Battle;

// Takes a pointer to the wanted member, so one helper serves every step. Without a delay
// configuration each step is due at once.
double Delay(float DelayResponseCallbackConfig::*step) {
    const DelayResponseCallbackConfig* delays = AttackBossServerService::DelayResponse();
    return delays ? delays->*step : 0.0;
}

// A player without a main hero yields the ID of a default HeroResponse, so callers need no check
// of their own.
qint64 MainHeroId(const StartGameResponse::PlayerInfo& player) {
    return HeroResponseUtils::GetID(HeroResponseUtils::GetMainHero(player.selectedHeros).value_or(HeroResponse()));
}

} // namespace

void BossModel::OnEnabled() {
    ListenWhileEnabled(Battle::BOSS_ANIMATION,
                       [this] { SetState(Bus::DataOr(Battle::BOSS_ANIMATION, ANIMATION_STATE_DEFAULT)); });
    SetState(BossAnimationState::Idle);
}

void BossModel::OnDisabled() {
    _return.Stop();
}

// Idle and PreDie loop until another state is set. GetHurt and Die play once and therefore book
// their own way out in _return, which OnDisabled stops so that it cannot act on a hidden boss.
void BossModel::SetState(BossAnimationState state) {
    switch (state) {
    case BossAnimationState::Idle:
        rig->SetAnimation(0, idleAnimation, true);
        rig->SetTimeScale(0, 1);
        break;
    case BossAnimationState::GetHurt:
        rig->SetAnimation(0, getHurtAnimation, false);
        rig->SetTimeScale(0, HurtTimeScale);
        // The clip runs HurtTimeScale times faster, so the wait shrinks by the same factor: a clip
        // with a duration of 3.7 is over after 3.7 / 1.85 = 2. Change the two together, or the
        // boss idles too early or freezes on the last frame.
        _return = After(rig->Duration(0) / HurtTimeScale, [this] { SetState(BossAnimationState::Idle); });
        break;
    case BossAnimationState::Die:
        rig->SetAnimation(0, dieAnimation, false);
        rig->SetTimeScale(0, 1);
        _return = After(rig->Duration(0), [this] {
            // Goes back to Idle before hiding, because the pool keeps this boss and shows the same
            // object again in a later battle.
            SetState(BossAnimationState::Idle);
            SetActive(Object(), false);
        });
        break;
    case BossAnimationState::PreDie:
        rig->SetAnimation(0, getHurtAnimation, true);
        rig->SetTimeScale(0, 1);
        break;
    }
}

void BossModelPoolEventHandler::OnCreated() {
    // The fallback 0 matches no BossIdentity, as those start at 1, so an event without data leaves
    // the stage as it is.
    Listen(EventName::Model::ShowBossModel, [this] { Show(Bus::DataOr(EventName::Model::ShowBossModel, 0)); });
    // The boss leaves the stage with the battle.
    Listen(EventName::Model::HideAllModels, &BossModelPoolEventHandler::HideAll);
}

// Finds the configured boss, makes it if the pool lacks it, then activates it and deactivates the
// others. An identity that is not configured returns early and leaves whatever stands on the stage
// untouched.
void BossModelPoolEventHandler::Show(int identity) {
    const auto config = std::ranges::find_if(battleConfig->bossConfigs, [&](const BossConfig* each) {
        return static_cast<int>(each->identity) == identity;
    });
    if (config == battleConfig->bossConfigs.end()) {
        return;
    }
    const BossIdentity wanted = (*config)->identity;
    const bool isPooled = std::ranges::any_of(_bosses, [&](const BossModel* boss) { return boss->identity == wanted; });
    if (!isPooled && _bosses.size() < battleConfig->bossConfigs.size()) {
        QQuickItem* made = Scene::Instantiate((*config)->model, Object(), false);
        BossModel* boss = FindComponentBelow<BossModel>(made);
        // The configuration's identity overrides the model's own. The pool is searched by this
        // field, so a differing value would hide the boss just made and build another on the next
        // call.
        boss->identity = wanted;
        _bosses.append(boss);
    }
    for (BossModel* boss : _bosses) {
        SetActive(boss->Object(), boss->identity == wanted);
    }
}

void BossModelPoolEventHandler::HideAll() {
    for (BossModel* boss : _bosses) {
        SetActive(boss->Object(), false);
    }
}

void BossModelsInitializer::OnCreated() {
    Listen(EventName::Server::StartGame, &BossModelsInitializer::OnStartGame);
    Listen(EventName::Server::EndGame, &BossModelsInitializer::OnEndGame);
}

void BossModelsInitializer::OnEnabled() {
    // Catches up with a start answer that came before this component could listen. Once
    // OnStartGame has run, enabling again does not bring the boss on a second time.
    if (!_isFirstStartGameLoaded && !StartGameServerService::Response().IsError()) {
        OnStartGame();
    }
}

void BossModelsInitializer::OnStartGame() {
    _isEndGame = false;
    _isFirstStartGameLoaded = true;
    if (StartGameServerService::Response().IsError()) {
        return;
    }
    After(delayTimer, [this] {
        // Checked when the timer fires, not when it is set: a battle that ends within delayTimer
        // must not bring its boss on afterwards.
        if (!_isEndGame) {
            // The faction number is read as a BossIdentity by the pool, so a faction of 3 shows
            // Tornado.
            Bus::Emit(EventName::Model::ShowBossModel, StartGameServerService::BattleClientData().boss.faction);
        }
    });
}

void BossModelsInitializer::OnEndGame() {
    if (EndGameServerService::Response().IsError()) {
        return;
    }
    _isEndGame = true;
    _isFirstEndGameLoaded = true;
    After(delayTimer, [] { Bus::Emit(EventName::Model::HideAllModels); });
}

void BossHurtSound::OnEnabled() {
    ListenWhileEnabled(BOSS_ANIMATION_EVENT, [this] {
        const auto state = Bus::DataOr(BOSS_ANIMATION_EVENT, BossAnimationState::Idle);
        if (state == BossAnimationState::GetHurt) {
            // Idle and PreDie make no sound. The fall is heard only if a dieClip is set.
            Bus::Emit(PLAY_SOUND_ACTION_EVENT, audioClip);
        } else if (state == BossAnimationState::Die && !dieClip.isEmpty()) {
            Bus::Emit(PLAY_SOUND_ACTION_EVENT, dieClip);
        }
    });
}

void BattleHeroModelsPresenter::OnCreated() {
    Listen(EventName::Server::StartGame, &BattleHeroModelsPresenter::Place);
}

void BattleHeroModelsPresenter::OnEnabled() {
    if (!_isFirstLoaded || _haveRequest) {
        Place();
    }
}

void BattleHeroModelsPresenter::Place() {
    if (StartGameServerService::Response().IsError()) {
        return;
    }
    // A start that comes while the stage is closed is just noted here. OnEnabled then calls Place
    // again, which reads the battle from the service at that moment.
    if (!IsActiveAndEnabled()) {
        _haveRequest = true;
        return;
    }
    _isFirstLoaded = true;
    // The last battle's winner may still stand on the stage.
    HideAllModels();
    const StartGameResponse& battle = StartGameServerService::Data();
    ShowHeroModelRequest{MainHeroId(battle.GetSelfInfo()), ownerHeroPosition, heroScale, false, 0}.Send();
    ShowHeroModelRequest{MainHeroId(battle.GetOpponentInfo()), opinionHeroPosition, heroScale, true, 0}.Send();
}

void BattleModelAnimationManager::OnCreated() {
    Listen(EventName::Server::AttackBoss, &BattleModelAnimationManager::OnAttackBoss);
    Listen(EventName::Server::EndGame, [] {
        if (!EndGameServerService::Response().IsError()) {
            // The fall starts at once, while BossModelsInitializer waits for its delayTimer before
            // it hides the models. That delay is the time the boss has to be seen falling.
            Bus::Emit(Battle::BOSS_ANIMATION, BossAnimationState::Die);
        }
    });
}

// Both timers start from the answer and run independently, so the configuration alone decides
// whether the swing or the flinch comes first. A failed or drawn round starts neither.
void BattleModelAnimationManager::OnAttackBoss() {
    const auto& round = AttackBossServerService::Response();
    if (round.IsError() || AttackBossResponseUtils::IsRoundDraw(round.data)) {
        return;
    }
    After(Delay(&DelayResponseCallbackConfig::heroStartAttack), [] {
        const AttackBossResponse& hit = AttackBossServerService::Response().data;
        const QString winner = AttackBossResponseUtils::GetPlayerTakeWin(hit).playerId;
        const auto hero = StartGameServerService::Data().GetMainHero(winner).value_or(HeroResponse());
        // The ID travels as text, and EffectBattleHandler::Shoot turns it back into a number.
        const QString heroId = QString::number(HeroResponseUtils::GetID(hero));
        Bus::Emit(Battle::HERO_ATTACK, heroId);
        Bus::Emit(Battle::PLAY_EFFECT_ATTACK, heroId);
    });
    After(Delay(&DelayResponseCallbackConfig::healthBarChange),
          [] { Bus::Emit(Battle::BOSS_ANIMATION, BossAnimationState::GetHurt); });
}

void MainBattleHeroSetUpHandler::OnCreated() {
    Listen(EventName::Server::StartGame, [] {
        if (const auto main = HeroResponseUtils::GetMainHero(Roster().HeroResponses())) {
            Bus::Emit(EventName::Client::MainHeroOldable, *main);
        }
    });
}

void BattleElementTagParticle::Play() {
    // Hide leaves the object inactive, so it has to be activated before its particles are started.
    SetActive(Object(), true);
    particle->Play();
}

void ShootingEffect::OnCreated() {
    _positionStart = Object()->position();
    walker->path = bezierSplineRightToLeft;
    walker->SetEnabled(false);
    _particleSystemShoots = MakeParticles(particleSystemsShootTemplates);
    _particleSystemHits = MakeParticles(particleSystemGetHitTemplates);
    // Any hero may swing, so every element needs its shot and its burst.
    for (int element = 1; element <= 5; ++element) {
        // Reported once at creation, since StartShooting silently skips an element that lacks
        // either particle.
        const auto each = static_cast<HeroElement>(element);
        if (!_particleSystemShoots.contains(each) || !_particleSystemHits.contains(each)) {
            ReportFault(this, "no shot or burst of the element " + EnumName(each));
        }
    }
}

// Keys each particle by the tag on the object made, so the order of the templates does not matter.
// Of two with the same tag the first is kept.
ShootingEffect::Particles ShootingEffect::MakeParticles(const QList<QQmlComponent*>& templates) {
    Particles particles;
    for (QQmlComponent* each : templates) {
        auto* made = FindComponentBelow<BattleElementTagParticle>(Scene::Instantiate(each, Object(), false));
        if (!made) {
            ReportFault(this, "a particle template has no BattleElementTagParticle");
        } else if (particles.contains(made->elementTag)) {
            ReportFault(this, "two particle templates of one element: " + EnumName(made->elementTag));
        } else {
            particles.insert(made->elementTag, made);
        }
    }
    return particles;
}

// Starts a shot, replacing one still under way. The landing is timed by the walker's travelTime,
// not by a collision: with a travelTime of 1 and a delayTimeReplace of 0.3, the burst plays at 1
// and everything is reset at 1.3.
void ShootingEffect::StartShooting(HeroElement element, BezierDirection direction) {
    BattleElementTagParticle* shoot = _particleSystemShoots.value(element);
    BattleElementTagParticle* hit = _particleSystemHits.value(element);
    // A hero of no known element has nothing to throw.
    if (!shoot || !hit) {
        return;
    }
    // Either timer of the previous shot may be pending. Left running, it would hide the new shot
    // in mid-flight or send it back to the start.
    _landing.Stop();
    _reset.Stop();
    Reset();
    walker->path = direction == BezierDirection::LeftToRight ? bezierSplineLeftToRight : bezierSplineRightToLeft;
    walker->SetEnabled(true);
    // Moves to the head of the path before the particles play, so that they do not appear at the
    // resting position first.
    SetWorldPosition(Object(), walker->path->PointAt(0));
    shoot->Play();
    if (!shootSound.isEmpty()) {
        Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_EFFECT, shootSound);
    }
    emit shot();
    _landing = After(walker->travelTime, [this, shoot, hit] {
        shoot->Hide();
        hit->Play();
        if (!getHitSoundEffects.isEmpty()) {
            Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_EFFECT, getHitSoundEffects.first());
        }
        _reset = After(delayTimeReplace, &ShootingEffect::Reset);
    });
}

void ShootingEffect::StartRandomShooting() {
    // Elements run from 1 to 5 and directions from 0 to 1, so draws of 4 and 1 give element 5
    // flying left to right.
    StartShooting(static_cast<HeroElement>(1 + Random::Below(5)), static_cast<BezierDirection>(Random::Below(2)));
}

// Restores the resting state from any point of a flight. The progress has to return to 0, or the
// next shot would start partway along its curve.
void ShootingEffect::Reset() {
    for (const Particles* particles : {&_particleSystemShoots, &_particleSystemHits}) {
        for (BattleElementTagParticle* particle : *particles) {
            particle->Hide();
        }
    }
    walker->progress = 0;
    walker->SetEnabled(false);
    Object()->setPosition(_positionStart);
    Object()->setRotation(0);
}

void ShootingBoss::OnCreated() {
    Listen(Battle::HERO_ATTACK, &ShootingBoss::Shoot);
}

void ShootingBoss::Shoot() {
    const auto& round = AttackBossServerService::Response();
    if (NetworkService::IsNotLogged() || round.IsError() || AttackBossResponseUtils::IsRoundDraw(round.data)) {
        return;
    }
    // Seen from the player's side: a lost round takes the opponent's team and flies right to left,
    // a won one the player's team and left to right. The element is that of the team's first hero,
    // or of a default hero if the team is empty.
    const bool isLost = AttackBossResponseUtils::IsRoundLose(round.data);
    const StartGameResponse& battle = StartGameServerService::Data();
    const HeroList team = (isLost ? battle.GetOpponentInfo() : battle.GetSelfInfo()).selectedHeros;
    const HeroElement element = HeroResponseUtils::GetElement(team.value(0));
    shootingEffect->StartShooting(element, isLost ? BezierDirection::RightToLeft : BezierDirection::LeftToRight);
}

void EffectBattleHandler::OnCreated() {
    Listen(Battle::PLAY_EFFECT_ATTACK, [this] { Shoot(Bus::DataOr<QString>(Battle::PLAY_EFFECT_ATTACK)); });
    // These use Listen rather than ListenWhileEnabled, because the object is inactive when the
    // event that should activate it comes.
    for (const QString& event : setActiveTrueEventNames) {
        Listen(event, [this] { SetActive(Object(), true); });
    }
    for (const QString& event : setActiveFalseEventNames) {
        Listen(event, [this] { SetActive(Object(), false); });
    }
}

void EffectBattleHandler::Shoot(const QString& heroId) {
    const qint64 hero = heroId.toLongLong();
    const QPointF hand = HeroModelPoolEventHandler::GetHandPositionHeroModel(hero);
    const auto distance = [&hand](const QQuickItem* point) { return QLineF(WorldPosition(point), hand).length(); };
    // A tie goes to the left. With the points at x = 0 and 10 and the hand at 3, all on one
    // height, 3 <= 7 picks the left point.
    const bool isFromLeft = distance(effectPointFromLeft) <= distance(effectPointFromRight);
    // Must come before StartShooting, which reads the start of the path at once. The point stays
    // at the hand, and the next call measures from there.
    SetWorldPosition(isFromLeft ? effectPointFromLeft : effectPointFromRight, hand);
    shooter->StartShooting(HeroResponseUtils::GetElement(hero),
                           isFromLeft ? BezierDirection::LeftToRight : BezierDirection::RightToLeft);
}

KAVO_REGISTER(BossIdentity, BossAnimationState, BezierDirection, BossModel, BossConfig, BattleConfig,
              BossModelPoolEventHandler, BossModelsInitializer, BossHurtSound, BattleHeroModelsPresenter,
              BattleModelAnimationManager, MainBattleHeroSetUpHandler, BattleElementTagParticle, ShootingEffect,
              ShootingBoss, EffectBattleHandler, BattleScreenPresence)

} // namespace kavo

#include "moc_StageWidgets.cpp"
