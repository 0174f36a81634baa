/*
 * Opens and closes a screen by switching its object on and off, and keeps ActiveUIs informed.
 * Screens named by a UIUser beside it are asked to follow through requests on the bus. An animated
 * close is a routine held in _closing, so a second close does not start another and an opening can
 * tell that one is under way. Identify must come first, since the rest uses the id.
 */
#include "ui/flow/UIObject.h"

#include "ui/flow/ActiveUIs.h"
#include "ui/flow/UIAnimator.h"
#include "ui/flow/UIUser.h"

namespace kavo {

void UIObject::Identify(UIId id, UIType type, qsizetype layer) {
    _id = id;
    _type = type;
    _layer = layer;
    emit identified();
}

void UIObject::Open(std::any data, bool haveAnimation) {
    if (_closing.IsRunning()) {
        // The player has seen it go, so it comes back afresh, with its components enabled anew.
        SetActive(Object(), false);
    }
    emit opening();
    // The data and the active id are set before the object is switched on, so components can rely
    // on both as they are enabled.
    _data = std::move(data);
    ActiveUIs::Add(_id);
    SetActive(Object(), true);
    RequestUseScreens(UIAction::Open, haveAnimation);
    if (const auto* animator = Own<UIAnimator>()) {
        haveAnimation ? animator->Open() : animator->OnlyOpen();
    }
}

void UIObject::Close(bool haveAnimation) {
    RequestUseScreens(UIAction::Close, haveAnimation);
    if (!haveAnimation) {
        FinishClosing();
    } else if (!_closing.IsRunning()) {
        _closing = StartRoutine(CloseAfterAnimation());
    }
}

void UIObject::Hide() {
    SetActive(Object(), false);
    RequestUseScreens(UIAction::Close, false);
}

QList<UIId> UIObject::UseScreens() const {
    QList<UIId> ids;
    if (const auto* user = Own<UIUser>()) {
        for (const int target : user->targets) {
            ids.append(static_cast<UIId>(target));
        }
    }
    return ids;
}

void UIObject::RequestUseScreens(UIAction action, bool haveAnimation) const {
    for (const UIId id : UseScreens()) {
        UIRequest{action, id, haveAnimation}.SendRequest();
    }
}

Routine UIObject::CloseAfterAnimation() {
    // Without a UIAnimator there is nothing to wait for, and the close finishes straight away.
    if (const auto* animator = Own<UIAnimator>()) {
        animator->Close();
        co_await Seconds(animator->config->delayClose);
    }
    FinishClosing();
}

void UIObject::FinishClosing() {
    SetActive(Object(), false);
    // A component that was just disabled may have opened the screen again.
    if (!IsActiveSelf(Object())) {
        ActiveUIs::Remove(_id);
    }
}

KAVO_REGISTER(UIType, UIObject)

} // namespace kavo

#include "moc_UIObject.cpp"
