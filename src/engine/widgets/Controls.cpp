/*
 * Holds the state behind the widgets and changes it in answer to the pointer signals of
 * `PointerArea`. Clicks flip a toggle or a dropdown, while presses and drags set a slider.
 */
#include "engine/widgets/Controls.h"

#include "engine/scene/Scene.h"

namespace kavo {

void Control::SetAllowedBy(const QObject* guard, bool allowed) {
    const bool before = IsInteractable();
    if (allowed) {
        _blockers.remove(guard);
    } else {
        _blockers.insert(guard);
    }
    // Signals only when the sum of all guards changes: if A and B both block, the first block and
    // the last release emit, and the two between do not.
    if (IsInteractable() != before) {
        emit interactableChanged();
    }
}

Toggle::Toggle() {
    connect(this, &Toggle::clicked, this, [this] { SetIsOn(!_isOn); });
}

Slider::Slider() {
    // Keeps an item around the slider, such as a flickable, from taking over the drag.
    setKeepMouseGrab(true);
    connect(this, &Slider::pointerDown, this, &Slider::Follow);
    connect(this, &Slider::dragged, this, &Slider::Follow);
    connect(this, &Slider::minValueChanged, this, &Slider::Reclamp);
    connect(this, &Slider::maxValueChanged, this, &Slider::Reclamp);
}

void Slider::SetValue(qreal value) {
    // A scene may set the value before the range.
    if (isComponentComplete()) {
        value = std::max(_minValue, std::min(wholeNumbers ? std::round(value) : value, _maxValue));
    }
    if (std::exchange(_value, value) != value) {
        emit valueChanged(value);
    }
}

void Slider::componentComplete() {
    // Must come first, since `SetValue` applies the range only once the component counts as
    // complete.
    Control::componentComplete();
    Reclamp();
}

void Slider::Follow(QPointF point) {
    if (IsInteractable()) {
        // With a width of 220 and an inset of 10, x 60 gives 0.25. Beyond the ends the share
        // leaves 0 to 1, and `SetValue` brings the value back into range.
        const qreal share = (mapFromItem(Scene::Root(), point).x() - inset) / (width() - 2 * inset);
        SetValue(std::lerp(_minValue, _maxValue, share));
    }
}

Dropdown::Dropdown() {
    connect(this, &Dropdown::clicked, this, [this] { SetExpanded(!_expanded); });
    // Closes the list, so that it is not still unfolded when the dropdown is shown again.
    connect(this, &Dropdown::visibleChanged, this, [this] { SetExpanded(false); });
}

KAVO_REGISTER(Control, Button, Toggle, Slider, Dropdown)

} // namespace kavo

#include "moc_Controls.cpp"
