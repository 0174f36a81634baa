/*
 * Turns each published choice of a bank log into the plain signal logChosen, which carries no
 * value.
 */
#include "wallet/logs/HistoryDropdownType.h"

#include "core/events/EventName.h"

namespace kavo {

void HistoryLogOpener::OnCreated() {
    Listen(EventName::UI::Select<HistoryDropdownType>(), [this] { emit logChosen(); });
}

KAVO_REGISTER(HistoryDropdownType, HistoryLogOpener)

} // namespace kavo

#include "moc_HistoryDropdownType.cpp"
