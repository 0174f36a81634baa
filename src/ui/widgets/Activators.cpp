/*
 * Changes what is visible or usable on enabling, on disabling or at a click. `DelayActivator`
 * keeps its pending job so that disabling it can stop the late showing.
 */
#include "ui/widgets/Activators.h"

#include "engine/input/InputDispatcher.h"

namespace kavo {

void DelayActivator::OnEnabled() {
    // Hiding comes first, so targets that the scene left visible also wait out `delay`.
    HideTargets();
    _showing = After(delay, [this] { SetTargetsActive(true); });
}

void DelayActivator::SetTargetsActive(bool active) {
    for (QQuickItem* target : std::as_const(targets)) {
        SetActive(target, active);
    }
}

void ClickToHide::OnClick() {
    After(delay, [this] { SetActive(button, false); });
}

void EventSystemDisabler::OnEnabled() {
    InputDispatcher::Current().SetEnabled(false);
}

void EventSystemDisabler::OnDisabled() {
    InputDispatcher::Current().SetEnabled(true);
}

KAVO_REGISTER(DelayActivator, SetActiveButton, ShowAndHideButton, ClickToHide, SliderSetValueOnEnable,
              EventSystemDisabler, DisableEventSystem)

} // namespace kavo

#include "moc_Activators.cpp"
