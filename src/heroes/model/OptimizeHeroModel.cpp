/*
 * Runs one animated hero built from parts that a pool lends. Enabling the model, or giving it a
 * new id while it is active, returns the old parts, borrows those of the current id and starts the
 * idle animation; disabling returns them. One routine at a time drives all parts, and a one-shot
 * animation ends by going to the default state.
 */
#include "heroes/model/OptimizeHeroModel.h"

#include "core/events/EventName.h"
#include "engine/world/Camera.h"
#include "heroes/model/OptimizeHeroModelPool.h"

namespace kavo {

void OptimizeHeroModel::OnEnabled() {
    ListenWhileEnabled(EventName::ScreenEvent::Battle::HERO_ATTACK, [this] {
        // The event names its hero by text, which matches because SetHeroID makes the id the
        // object's name.
        if (Bus::Data<QString>(EventName::ScreenEvent::Battle::HERO_ATTACK) == Object()->objectName()) {
            SetState(HeroAnimationState::Attack);
        }
    });
    ChangeSkin();
}

void OptimizeHeroModel::SetHeroID(qint64 heroId) {
    _heroId = heroId;
    Object()->setObjectName(QString::number(heroId));
    if (IsActiveAndEnabled()) {
        ChangeSkin();
    }
}

QPointF OptimizeHeroModel::HandPosition() const {
    for (const auto* part : _parts) {
        if (const auto* hand = FindComponentBelow<HandPartModel>(part->Object())) {
            return WorldPosition(hand->handTransform);
        }
    }
    return WorldPosition(Object());
}

void OptimizeHeroModel::ChangeSkin() {
    // Returning the old parts first makes them idle, so the pool can lend the same ones again
    // instead of creating more. Without a pool on the bus the model stays without parts.
    RecallPooledBodyPart();
    if (auto* pool = Bus::DataOr<OptimizeHeroModelPool*>(EventName::Model::HeroModelPool)) {
        _parts = pool->GetBodyPartModels(_heroId);
    }
    for (const auto* part : std::as_const(_parts)) {
        SetParent(part->Object(), bodyPartsParent);
    }
    SetState(HeroAnimationState::Idle);
}

void OptimizeHeroModel::RecallPooledBodyPart() {
    // The exchange empties the list as it hands the parts over, so a second recall cannot switch
    // off parts that another model has borrowed since.
    OptimizeHeroModelPool::RecallBodyParts(std::exchange(_parts, {}));
}

void OptimizeHeroModel::SetState(HeroAnimationState state) {
    if (state != HeroAnimationState::None) {
        const bool isIdle = state == HeroAnimationState::Idle;
        // Stopping the earlier routine cancels its pending return to the default state, which
        // would otherwise cut a newer attack short.
        _animation.Stop();
        _animation = StartRoutine(SetAnimation(isIdle ? idleAnimation : attackAnimation, isIdle));
    }
}

Routine OptimizeHeroModel::SetAnimation(QString animation, bool loop) {
    for (const auto* part : std::as_const(_parts)) {
        part->skeletonAnimation->SetAnimation(0, animation, loop);
    }
    if (!loop && !_parts.isEmpty()) {
        // The first part's duration stands for all of them, since they start together. With a
        // default state of None, SetState then changes nothing.
        co_await Seconds(_parts.first()->skeletonAnimation->Duration(0));
        SetState(heroAnimationStateDefault);
    }
}

void OptimizeHeroModel::SetOrderPartSkeletons(int orderAdd) {
    // Only siblings are sorted against each other, so the model rises with its parts.
    Object()->setZ(orderAdd);
    for (const auto* part : std::as_const(_parts)) {
        // AddOrder counts from the part's initial order, so repeated calls do not add up: with an
        // initial 2, adding 10 twice still gives 12.
        FindComponent<MeshRendererReorder>(part->Object())->AddOrder(orderAdd);
    }
}

void OptimizeHeroModel::SetScalePartSkeletons(qreal x, qreal y) {
    for (Rescaler* rescaler : FindComponentsBelow<Rescaler>(bodyPartsParent)) {
        rescaler->Rescale(x, y);
    }
}

KAVO_REGISTER(OptimizeHeroModel)

} // namespace kavo

#include "moc_OptimizeHeroModel.cpp"
