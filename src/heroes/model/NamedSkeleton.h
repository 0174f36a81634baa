#pragma once

#include "engine/scene/Component.h"

namespace kavo {

KAVO_ENUM(BackgroundAnimationName, FireflyBackground = 0)

/// A background animation and the name by which screens ask for it.
class NamedSkeletonData : public SceneData {
    KAVO_DATA
    KAVO_FIELD(BackgroundAnimationName, name)
    KAVO_REF(QQuickItem, skeleton)

    void SetActive(bool active) const { kavo::SetActive(skeleton, active); }
};

/// Shows a background animation while a screen asks for it.
class NamedSkeletonObject : public Component {
    KAVO_COMPONENT
    KAVO_REF(NamedSkeletonData, namedSkeleton)

private:
    void OnCreated() override;
    void ShowOn(const QString& event, bool active);
};

/// Asks for a background animation while it is enabled.
class NamedSkeletonUser : public Component {
    KAVO_COMPONENT
    KAVO_FIELD(BackgroundAnimationName, name)
    KAVO_FIELD(bool, isSelectWhenEnabled, true)
    KAVO_FIELD(bool, isUnSelectWhenDisabled, true)

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace kavo
