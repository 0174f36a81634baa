#pragma once

#include "heroes/model/PartSkeleton.h"

#ifndef Q_MOC_RUN
#include "heroes/record/HeroEnums.h"
#endif

namespace kavo {

/// An animated hero. It borrows its seven parts while it is enabled, and plays them in step.
class OptimizeHeroModel : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(QString, idleAnimation)
    KAVO_FIELD(QString, attackAnimation)
    KAVO_FIELD(HeroAnimationState, heroAnimationStateDefault, HeroAnimationState::Idle)
    KAVO_REF(QQuickItem, bodyPartsParent)

    qint64 HeroID() const { return _heroId; }
    void SetHeroID(qint64 heroId);
    /// The world position of the hand, or of the feet while the model holds no parts.
    QPointF HandPosition() const;

    void ChangeSkin();
    void RecallPooledBodyPart();
    void SetState(HeroAnimationState state);
    void SetOrderPartSkeletons(int orderAdd);
    void SetScalePartSkeletons(qreal x, qreal y);

private:
    void OnEnabled() override;
    void OnDisabled() override { RecallPooledBodyPart(); }
    Routine SetAnimation(QString animation, bool loop);

    qint64 _heroId = 0;
    QList<OptimizedSkeletonAnimationModel*> _parts;
    Job _animation;
};

} // namespace kavo
