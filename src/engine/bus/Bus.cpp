/*
 * Keeps, for each event name, a list of listeners and the last payload. Cancelling only marks a
 * listener; dead ones are removed later, when the name is next subscribed to, emitted or counted.
 * That lets handlers subscribe, cancel and emit while an emission is under way.
 */
#include "engine/bus/Bus.h"

#include "engine/core/Faults.h"
#include "engine/core/Game.h"

namespace kavo {

void Bus::Channel::DropDeadListeners() {
    listeners.removeIf([](const auto& listener) { return !listener->IsLive(); });
}

Subscription Bus::Subscribe(const QString& name, const QObject* owner, Handler handler) {
    return Add(name, {.owner = owner, .handler = std::move(handler)});
}

Subscription Bus::SubscribeOnce(const QString& name, const QObject* owner, Handler handler) {
    return Add(name, {.owner = owner, .handler = std::move(handler), .once = true});
}

Subscription Bus::Add(const QString& name, Listener listener) {
    Channel& channel = PerGame<Bus>()._channels[name];
    channel.DropDeadListeners();
    channel.listeners.append(std::make_shared<Listener>(std::move(listener)));
    Subscription subscription;
    // The subscription only observes the listener, so dropping it does not unsubscribe.
    subscription._listener = channel.listeners.constLast();
    return subscription;
}

void Bus::UnsubscribeAll(const QObject* owner) {
    for (const Channel& channel : std::as_const(PerGame<Bus>()._channels)) {
        for (const auto& listener : channel.listeners) {
            // Marks without removing, as an emission may be walking these listeners; `|=` keeps an
            // earlier cancellation.
            listener->cancelled |= listener->owner.Object() == owner;
        }
    }
}

void Bus::Emit(const QString& name) {
    auto& channels = PerGame<Bus>()._channels;
    const auto channel = channels.find(name);
    if (channel == channels.end()) {
        return;
    }
    channel->DropDeadListeners();
    // Handlers may change the list, so the walk uses a copy. A listener added meanwhile is first
    // called at the next emission.
    const auto snapshot = channel->listeners;
    for (const auto& listener : snapshot) {
        // Asked again for each, since an earlier handler may have cancelled this one.
        if (listener->IsLive()) {
            // Set before the call, so a one-time handler that emits the same name is not called
            // again.
            listener->cancelled = listener->once;
            Guarded(listener->owner.Object(), listener->handler);
        }
    }
}

void Bus::Emit(const QString& name, std::any payload) {
    // Stored first, so handlers can read it; it stays until replaced or cleared.
    SetData(name, std::move(payload));
    Emit(name);
}

void Bus::SetData(const QString& name, std::any payload) {
    PerGame<Bus>()._channels[name].payload = std::move(payload);
}

const std::any& Bus::Slot(const QString& name) {
    static const std::any none;
    const auto& channels = PerGame<Bus>()._channels;
    // Reading an unknown name adds no channel and gives an empty value.
    const auto channel = channels.constFind(name);
    return channel == channels.cend() ? none : channel->payload;
}

void Bus::ClearData(const std::function<bool(const QString&)>& matches) {
    for (auto [name, channel] : PerGame<Bus>()._channels.asKeyValueRange()) {
        if (matches(name)) {
            // Only the payload goes; the listeners stay subscribed.
            channel.payload.reset();
        }
    }
}

qsizetype Bus::LiveHandlerCount() {
    qsizetype count = 0;
    for (Channel& channel : PerGame<Bus>()._channels) {
        channel.DropDeadListeners();
        count += channel.listeners.size();
    }
    return count;
}

void Subscription::Cancel() {
    if (const auto listener = _listener.lock()) {
        listener->cancelled = true;
    }
}

bool Subscription::IsLive() const {
    const auto listener = _listener.lock();
    return listener && listener->IsLive();
}

} // namespace kavo
