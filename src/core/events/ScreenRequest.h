#pragma once

#include "core/events/ScreenID.h"

#include <any>

namespace kavo::KEvent {

KAVO_ENUM(ScreenAction, Unset, Open, Switch, Close, New)

/// The older form of a screen request. It travels on the same event as `UIRequest`, but no frame acts on it.
struct ScreenRequest {
    ScreenAction action = ScreenAction::Unset;
    ScreenID screenID = ScreenID::Unknown;
    std::any data;

    ScreenRequest& SetAction(ScreenAction value);
    ScreenRequest& SetScreenID(ScreenID value);
    ScreenRequest& SetData(std::any value);
};

} // namespace kavo::KEvent
