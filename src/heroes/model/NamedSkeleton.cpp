/*
 * Connects background animations with the screens that want them, through two bus events that
 * carry a name. A user emits the select event when enabled and the unselect event when disabled,
 * and the object with the same name shows or hides its skeleton. Requests are not counted, so one
 * unselect hides the animation however many users selected it.
 */
#include "heroes/model/NamedSkeleton.h"

#include "core/events/EventName.h"

namespace kavo {

void NamedSkeletonObject::OnCreated() {
    namedSkeleton->SetActive(false);
    ShowOn(EventName::Client::SelectSkeleton, true);
    ShowOn(EventName::Client::UnSelectSkeleton, false);
}

void NamedSkeletonObject::ShowOn(const QString& event, bool active) {
    Listen(event, [this, event, active] {
        // Events for other names are ignored, and so is an event without data, as an empty
        // optional equals no name.
        if (Bus::Data<BackgroundAnimationName>(event) == namedSkeleton->name) {
            namedSkeleton->SetActive(active);
        }
    });
}

void NamedSkeletonUser::OnEnabled() {
    if (isSelectWhenEnabled) {
        Bus::Emit(EventName::Client::SelectSkeleton, name);
    }
}

void NamedSkeletonUser::OnDisabled() {
    if (isUnSelectWhenDisabled) {
        Bus::Emit(EventName::Client::UnSelectSkeleton, name);
    }
}

KAVO_REGISTER(BackgroundAnimationName, NamedSkeletonData, NamedSkeletonObject, NamedSkeletonUser)

} // namespace kavo

#include "moc_NamedSkeleton.cpp"
