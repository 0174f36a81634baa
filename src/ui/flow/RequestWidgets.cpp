/*
 * Connects buttons and colliders to screen requests, and follows one screen's place in the list of
 * active ids. Most controls go through SendFromControl, which drops the opening of a screen that
 * is already active; ActiveUIButton calls its screen directly and has no such check.
 */
#include "ui/flow/RequestWidgets.h"

#include "core/events/EventName.h"
#include "ui/flow/ActiveUIs.h"

namespace kavo {

void RequestUIButton::OnCreated() {
    On(button, &Button::clicked, [this] { request->SendFromControl(); });
}

void RequestUIAssetDataButton::OnCreated() {
    On(button, &Button::clicked, [this] { request->SendFromControl(data); });
}

void RequestUICollider::OnCreated() {
    On(collider, &Collider::clicked, [this] {
        if (canAccess) {
            request->SendFromControl();
            emit sent();
        } else {
            emit refused();
        }
    });
}

void SelectedUIEventor::OnEnabled() {
    ListenWhileEnabled(EventName::UI::ActiveUIsChanged, &SelectedUIEventor::Check);
    // The list may have changed while this was disabled and heard nothing, so it is compared at
    // once.
    Check();
}

void SelectedUIEventor::Check() {
    // The event also comes when other screens change, so a signal goes out only when this target's
    // state flips.
    if (ActiveUIs::IsActive(target) == _isSelecting) {
        return;
    }
    SetIsSelecting(!_isSelecting);
    if (_isSelecting) {
        emit selected();
    } else {
        emit normal();
    }
}

void ActiveUIButton::OnCreated() {
    On(button, &Button::clicked, [this] { isActive ? ui->Open({}, haveAnimation) : ui->Close(haveAnimation); });
}

KAVO_REGISTER(RequestUIButton, RequestUIAssetDataButton, RequestUICollider, SelectedUIEventor, ActiveUIButton)

} // namespace kavo

#include "moc_RequestWidgets.cpp"
