/*
 * Turns a value and its maximum into a gliding fill and a text, keeping one tween handle so that
 * an update or a reset can end the glide before it.
 */
#include "ui/widgets/ProcessBar.h"

#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace kavo {

void ProcessBar::UpdateView(double currentValue, double maxValue) {
    if (isHideOnValueZero) {
        SetActive(Object(), true);
    }
    // Clamping precedes both uses, so 120 of 100 fills the bar and is written as 100/100.
    currentValue = std::max<double>(std::min(currentValue, maxValue), VALUE_ZERO);
    const double share = maxValue > 0 ? currentValue / maxValue : 0;
    _glide.Kill();
    _glide = Tweens::Fill(currentValueBar, share, durationTweenOnValueChange).SetEase(easeTweenOnValueChange);
    SetProcessText(Format(textFormat, currentValue, maxValue));
}

void ProcessBar::ResetView() {
    // A glide left running would fill the bar again after the reset.
    _glide.Kill();
    currentValueBar->SetFillAmount(0);
}

void ProcessBar::SetProcessText(const QString& content) {
    if (valueText) {
        valueText->SetText(content);
    }
}

KAVO_REGISTER(ProcessBar)

} // namespace kavo

#include "moc_ProcessBar.cpp"
