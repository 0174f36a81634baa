#pragma once

#include "engine/scene/Component.h"

namespace kavo::KAVOSystem::UI::Screens::Popups::Bank::History {

/// The bank's three logs, in the order of its dropdown. Publish one on its select event to turn the page to it.
KAVO_ENUM(HistoryDropdownType, Pvp = 0, Mystery = 1, Lottery = 2)

} // namespace kavo::KAVOSystem::UI::Screens::Popups::Bank::History

namespace kavo {
using KAVOSystem::UI::Screens::Popups::Bank::History::HistoryDropdownType;

/// Tells the scene when a screen asks for one of the bank's logs, so that the history opens on it.
class HistoryLogOpener : public Component {
    KAVO_COMPONENT

signals:
    void logChosen();

private:
    void OnCreated() override;
};

} // namespace kavo
