#pragma once

#include "ui/flow/UIObject.h"

/// Queries over the screens that a frame has created. Each keeps the list's order.
namespace kavo::UIListExtension {

using Screens = QList<UIObject*>;

bool IsActive(const UIObject* screen);
Screens GetUIs(const Screens& screens, UIId id);
UIObject* GetUI(const Screens& screens, UIId id);
Screens GetActiveUIs(const Screens& screens, UIId id);
UIObject* GetUINotActive(const Screens& screens, UIId id);
Screens GetHidedOnSwitchUIs(const Screens& screens, UIType type);

} // namespace kavo::UIListExtension
