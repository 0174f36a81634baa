#pragma once

#include "ui/widgets/ClickAction.h"

namespace kavo {

/// Hides its targets when enabled, and shows them a moment later.
class DelayActivator : public Component {
    KAVO_COMPONENT
    KAVO_LIST(QQuickItem, targets)
    KAVO_FIELD(double, delay, 0.5)
    KAVO_ACTION(hideTargets, HideTargets)

    void HideTargets() { SetTargetsActive(false); }

private:
    void OnEnabled() override;
    void OnDisabled() override { _showing.Stop(); }
    void SetTargetsActive(bool active);

    Job _showing;
};

/// Shows or hides an object at a click.
class SetActiveButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, objectSetActive)
    KAVO_FIELD(bool, isActive)

private:
    void OnClick() override { SetActive(objectSetActive, isActive); }
};

/// Flips its target between shown and hidden at each click; the target starts hidden.
class ShowAndHideButton : public ClickAction {
    KAVO_COMPONENT
    KAVO_REF(QQuickItem, target)

private:
    void OnEnabled() override { SetActive(target, false); }
    void OnClick() override { SetActive(target, !IsActiveSelf(target)); }
};

/// Hides its button a moment after a click.
class ClickToHide : public ClickAction {
    KAVO_COMPONENT
    KAVO_FIELD(double, delay)

private:
    void OnClick() override;
};

/// Puts a slider back to one value whenever it is enabled.
class SliderSetValueOnEnable : public Component {
    KAVO_COMPONENT
    KAVO_REF(Slider, slider)
    KAVO_FIELD(qreal, value)

private:
    void OnEnabled() override { slider->SetValue(value); }
};

/// Keeps the pointer from the whole scene while it is enabled.
class EventSystemDisabler : public Component {
    KAVO_COMPONENT

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The same under another name: the dispatcher always exists, so the two do not differ.
class DisableEventSystem : public EventSystemDisabler {
    KAVO_COMPONENT
};

/// A button and the content that it leads to.
struct TaskingMember {
    Button* accessButton = nullptr;
    QQuickItem* content = nullptr;
};

} // namespace kavo
