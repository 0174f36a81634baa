/*
 * Sends a Ping on every fifteenth counted tick of the TimeManager while pinging is on.
 * LoadEssentialData turns it on, Disconnect turns it off.
 */
#include "net/link/ConnectionMaintainer.h"

#include "core/clock/TimeManager.h"
#include "core/events/EventName.h"
#include "core/utils/KLogger.h"
#include "engine/time/Clock.h"
#include "net/link/Message.h"

namespace kavo {

void ConnectionMaintainer::OnStarted() {
    Listen(EventName::Client::LoadEssentialData, [this] { _ping = true; });
    Listen(EventName::Server::Disconnect, [this] { _ping = false; });
    TimeManager::Instance()->AddEvent(this, &ConnectionMaintainer::OnTick);
}

void ConnectionMaintainer::OnTick(int) {
    // The count moves only while pinging is on and survives a disconnect: stopped at 10, it sends
    // after 5 more ticks.
    if (_ping && ++_totalSeconds >= REPEAT_INTERVAL) {
        _totalSeconds = 0;
        KLogger::LogLog("Call SendEmptyMessageToServer: " + FormatDate(Clock::UtcNow()));
        Message::Instance().SetId(EventName::Server::Ping).Send();
    }
}

KAVO_REGISTER(ConnectionMaintainer)

} // namespace kavo

#include "moc_ConnectionMaintainer.cpp"
