/*
 * Flips the state at a click, then updates colour, sprite and knob before it notifies listeners.
 */
#include "ui/widgets/SwitchHandler.h"

#include "engine/tween/Tweens.h"

namespace kavo {

void SwitchHandler::OnCreated() {
    // The base connects the click, without which `OnClick` would not run.
    ClickAction::OnCreated();
    // A scene `x` of 12 or -12 gives the same ends: on at 12, off at -12.
    _reach = std::abs(handler->x());
}

void SwitchHandler::SetIsOn(bool on) {
    isOn = on;
    background->SetColor(on ? colorBackgroundOn : colorBackgroundOff);
    handler->SetSprite(on ? handlerOnSprite : handlerOffSprite);
    Tweens::MoveX(handler, on ? _reach : -_reach, durationTweenTurnOnOff).SetEase(on ? easeWhenOn : easeWhenOff);
    emit valueChanged(on);
}

KAVO_REGISTER(SwitchHandler)

} // namespace kavo

#include "moc_SwitchHandler.cpp"
