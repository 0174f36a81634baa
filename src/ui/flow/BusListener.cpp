/*
 * Turns the named bus event into the heard signal, subscribing at each enabling.
 */
#include "ui/flow/BusListener.h"

namespace kavo {

void BusListener::OnEnabled() {
    ListenWhileEnabled(eventName, [this] { emit heard(); });
}

KAVO_REGISTER(BusListener)

} // namespace kavo

#include "moc_BusListener.cpp"
