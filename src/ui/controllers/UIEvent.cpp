/*
 * Turns lists of enter and exit events into bus subscriptions, so that one handler can show an
 * object and another can hide it.
 */
#include "ui/controllers/UIEvent.h"

namespace kavo {

void UIEventGroup::StartListening(const Bus::Handler& callback) const {
    for (const UIEvent* event : uiMemberEvents) {
        Bus::Subscribe(event->GetEventName(), this, callback);
    }
    for (const UIEvent* event : screenEvents) {
        Bus::Subscribe(event->GetEventName(), this, callback);
    }
}

// Called by UIMember::OnCreated before it applies isActiveOnAwake, so the subscriptions exist by
// then.
void UIMemberEventBasedOpener::OtherActionOnAwake() {
    enableOnEvents->StartListening([this] { SetActive(Object(), true); });
    disableOnEvents->StartListening([this] { SetActive(Object(), false); });
}

KAVO_REGISTER(UIEvent, UIMemberEvent, ScreenEvent, UIEventGroup, UIMemberEventBasedOpener)

} // namespace kavo

#include "moc_UIEvent.cpp"
