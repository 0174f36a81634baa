/*
 * Fills in a `ScreenRequest` by chained setters: each overwrites one field and returns the same
 * object, so the calls can follow one another in any order.
 */
#include "core/events/ScreenRequest.h"

namespace kavo::KEvent {

ScreenRequest& ScreenRequest::SetAction(ScreenAction value) {
    action = value;
    return *this;
}

ScreenRequest& ScreenRequest::SetScreenID(ScreenID value) {
    screenID = value;
    return *this;
}

ScreenRequest& ScreenRequest::SetData(std::any value) {
    data = std::move(value);
    return *this;
}

KAVO_REGISTER(ScreenAction)

} // namespace kavo::KEvent

#include "moc_ScreenRequest.cpp"
