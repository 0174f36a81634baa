/*
 * Holds the open screens' ids per game. Adding an id that is present or removing one that is
 * absent leaves the list alone but still emits, so listeners must compare for themselves.
 */
#include "ui/flow/ActiveUIs.h"

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"
#include "engine/core/Game.h"

namespace kavo {

const QList<UIId>& ActiveUIs::UIs() {
    return PerGame<ActiveUIs>()._ids;
}

void ActiveUIs::Add(UIId id) {
    if (!IsActive(id)) {
        PerGame<ActiveUIs>()._ids.append(id);
    }
    Bus::Emit(EventName::UI::ActiveUIsChanged);
}

void ActiveUIs::Remove(UIId id) {
    PerGame<ActiveUIs>()._ids.removeOne(id);
    Bus::Emit(EventName::UI::ActiveUIsChanged);
}

} // namespace kavo
