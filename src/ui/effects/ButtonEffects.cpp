/*
 * Plays button motion by handing new tweens to the effect's session, which kills the previous ones
 * first, so that opposing animations do not fight over one item. Pointer effects follow the
 * button's signals, the fade follows a value on the bus, and the tab follows scene actions.
 * Targets are absolute, so a motion that was cut short still leads to the right end.
 */
#include "ui/effects/ButtonEffects.h"

#include "core/events/EventName.h"
#include "core/utils/KLogger.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace kavo {

void HoverButton::OnCreated() {
    // The resting height is read once, before any motion, so that interrupted hovers cannot make
    // the button drift.
    _startY = Body()->y();
    On(button, &Button::pointerEntered, &HoverButton::Rise);
    On(button, &Button::pointerExited, [this] {
        if (button->IsInteractable()) {
            Settle(*hoverButtonConfig->moveY);
        }
    });
    On(button, &Button::clicked, [this] {
        constexpr double LockSeconds = 0.5;
        // Lock before settling: for the next 0.5 s Rise does nothing, so a pointer that enters
        // again just after the click does not lift the button.
        _session.Lock(LockSeconds);
        Settle(*hoverButtonConfig->normal);
    });
}

void HoverButton::Rise() {
    if (button->IsInteractable() && !_session.IsLock()) {
        // Smaller y is higher: with _startY 40 and up 8, the body moves to 32.
        Animate(_startY - hoverButtonConfig->moveY->up, *hoverButtonConfig->moveY, *textConfig->hover);
    }
}

void HoverButton::Settle(const HoverButtonSetting& motion) {
    Animate(_startY, motion, *textConfig->normal);
}

void HoverButton::Animate(qreal y, const HoverButtonSetting& motion, const TextSetting& look) {
    _session.Replace({Tweens::MoveY(Body(), y, motion.duration).SetEase(motion.ease),
                      Tweens::Color(text, look.color, look.duration).SetEase(look.ease)});
}

void PressScaleButton::OnCreated() {
    On(button, &Button::pointerDown, [this] {
        if (button->IsInteractable()) {
            ScaleTo(*clickButtonConfig->press);
        }
    });
    // Also when the button was switched off meanwhile, or it would stay shrunk.
    On(button, &Button::pointerUp, [this] { ScaleTo(*clickButtonConfig->normal); });
}

void PressScaleButton::ScaleTo(const ClickButtonSetting& setting) {
    _session.Replace({Tweens::Scale(Body(), setting.scale, setting.duration).SetEase(setting.ease)});
}

void FadeButton::OnEnabled() {
    // Applies the value already on the bus, so the button need not wait for the next event to take
    // its look.
    SetUp();
    ListenWhileEnabled(EventName::Select::NftTreeFeatureStatus, &FadeButton::SetUp);
}

void FadeButton::SetUp() {
    // While nothing has been published, the button keeps its present look.
    if (const auto shown = Bus::Data<bool>(EventName::Select::NftTreeFeatureStatus)) {
        Log::KLogger::LogLog(Format("<color=red>{0}</color>", *shown));
        *shown ? FadeIn() : FadeOut();
    }
}

void FadeButton::FadeTo(const FadeSetting& setting) {
    _session.Replace({Tweens::Scale(Body(), setting.scale, setting.duration).SetEase(setting.ease),
                      Tweens::Fade(Body(), setting.visible, setting.duration).SetEase(setting.ease)});
}

void TabAnimation::Show(const TabTweenSetting& look) {
    _session.Replace({Tweens::Move(Body(), look.position, look.duration).SetEase(look.ease),
                      Tweens::Scale(text, look.textSize, look.duration).SetEase(look.ease),
                      Tweens::Color(text, look.textColor, look.duration).SetEase(look.ease)});
}

KAVO_REGISTER(ButtonEffect, HoverButton, PressScaleButton, FadeButton, TabAnimation)

} // namespace kavo

#include "moc_ButtonEffects.cpp"
