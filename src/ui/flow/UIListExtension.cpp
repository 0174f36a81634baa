/*
 * Filters a frame's screens by id, type and active state. The list queries go through Where, which
 * works on its own copy, so a caller may change the frame's list while walking a result. Single
 * look-ups give the first match, or null when there is none.
 */
#include "ui/flow/UIListExtension.h"

namespace kavo::UIListExtension {
namespace {

template <class Test>
Screens Where(Screens screens, Test test) {
    // removeIf drops what matches, so the test is negated to keep it.
    screens.removeIf(std::not_fn(test));
    return screens;
}

} // namespace

bool IsActive(const UIObject* screen) {
    return IsActiveInHierarchy(screen->Object());
}

Screens GetUIs(const Screens& screens, UIId id) {
    return Where(screens, [id](const UIObject* screen) { return screen->Id() == id; });
}

UIObject* GetUI(const Screens& screens, UIId id) {
    return GetUIs(screens, id).value(0);
}

Screens GetActiveUIs(const Screens& screens, UIId id) {
    return Where(GetUIs(screens, id), IsActive);
}

UIObject* GetUINotActive(const Screens& screens, UIId id) {
    return Where(GetUIs(screens, id), std::not_fn(IsActive)).value(0);
}

Screens GetHidedOnSwitchUIs(const Screens& screens, UIType type) {
    return Where(screens, [type](const UIObject* screen) { return screen->Type() == type && IsActive(screen); });
}

} // namespace kavo::UIListExtension
