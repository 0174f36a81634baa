/*
 * Shows numbers on a label, either at once, counted up in steps by a coroutine, or drifting as
 * floating text. A new blend or drift first ends the one before it, so two never write to the same
 * label or position.
 */
#include "core/clock/VersatileText.h"

#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace kavo {

void VersatileText::DisplayNumber(double number) {
    DisplayText(Format("{0:N0}", number));
}

void VersatileText::DisplayBlendNumber(double start, double end, double duration, int numberOfUpdates) {
    _blend.Stop();
    // At least one update, as `Blend` divides by this number.
    _blend = StartRoutine(Blend(start, end, duration, std::max(numberOfUpdates, 1)));
}

void VersatileText::DisplayBlendNumber(double end, double duration, int numberOfUpdates) {
    // Text that does not parse as a whole number counts as 0.
    DisplayBlendNumber(ParseInt(outputText->Text()).value_or(0), end, duration, numberOfUpdates);
}

Routine VersatileText::Blend(double start, double end, double duration, int numberOfUpdates) {
    DisplayNumber(start);
    for (int update = 1; start < end && update <= numberOfUpdates; ++update) {
        co_await Seconds(duration / numberOfUpdates);
        // From 0 to 100 in four updates this shows 25, 50, 75 and 100; the last step is exactly
        // `end`.
        DisplayNumber(std::lerp(start, end, static_cast<double>(update) / numberOfUpdates));
    }
}

void VersatileText::FloatingText(QPointF distance, double duration, double number, bool haveIcon) {
    // A hit during the drift of the last one starts from the same place, not from mid-air.
    if (!_float.IsPlaying()) {
        _restPosition = Object()->position();
    }
    // The old drift must end before the position is reset, or it would go on moving the object.
    _float.Kill();
    Object()->setPosition(_restPosition);
    SetActive(Object(), true);
    DisplayNumber(number);
    _float = Tweens::Move(Object(), _restPosition + distance, duration).OnComplete(this, [this] {
        SetActive(Object(), false);
        Object()->setPosition(_restPosition);
    });
    if (icon) {
        SetActive(icon, haveIcon);
    }
    TintDamageText(haveIcon);
}

KAVO_REGISTER(VersatileText)

} // namespace kavo

#include "moc_VersatileText.cpp"
