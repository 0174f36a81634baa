/*
 * Sends a configured sound name over the bus when a control is used.
 */
#include "ui/sound/ClickSounds.h"

#include "core/events/EventName.h"

namespace kavo {

void ButtonSoundEffect::Publish() const {
    Bus::Emit(EventName::WidgetEvent::PLAY_SOUND_EFFECT, buttonOnClickEffect);
}

void ToggleOnClickSoundEffect::OnCreated() {
    // The new state is not looked at, so switching on and switching off sound alike.
    On(toggle, &Toggle::isOnChanged, [this] { buttonSoundEffectConfig->Publish(); });
}

KAVO_REGISTER(ButtonSoundEffect, ButtonOnClickSoundEffect, ToggleOnClickSoundEffect)

} // namespace kavo

#include "moc_ClickSounds.cpp"
