#pragma once

#include "core/events/EventName.h"
#include "engine/bus/Bus.h"

namespace kavo::KAVOGame::UI::Nation {

/// The nation that is marked in the picker.
struct NationSelection {
    QString nationCode;

    static QString Channel() { return EventName::UI::Select<NationSelection>(); }
    static std::optional<NationSelection> Current() { return Bus::Data<NationSelection>(Channel()); }
};

} // namespace kavo::KAVOGame::UI::Nation
