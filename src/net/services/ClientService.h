#pragma once

#include "engine/bus/Bus.h"
#include "engine/core/Faults.h"
#include "engine/core/Game.h"

namespace kavo {

/// A service for one of the client's own events.
class IService {
public:
    virtual ~IService() = default;

    virtual const QString& GetEventName() const = 0;
    /// From now on each emission of the event runs the listeners.
    virtual void Active() = 0;
    /// An owner has one listener at most, which goes when the owner does.
    virtual void AddListenerResponse(const QObject* owner, std::function<void()> callback) = 0;
};

/// Such a service when its event carries a `T`.
template <class T>
class IClientService : public IService {
public:
    virtual void EmitData(const T& data) = 0;
    virtual std::optional<T> GetEventEmitData() const = 0;
    virtual void RemoveListenerEmitEvent(const QObject* owner) = 0;
};

/// The base of a client event service; the run owns the one instance and `ServiceActivator` switches it on.
template <class Self, class T>
class ClientService : public IClientService<T> {
public:
    static Self& Instance() { return PerGame<Self>(); }

    const QString& GetEventName() const override { return _event; }
    void EmitData(const T& data) override { Bus::Emit(_event, data); }
    std::optional<T> GetEventEmitData() const override { return Bus::Data<T>(_event); }

    void Active() override {
        if (!_relay.IsLive()) {
            _relay = Bus::Subscribe(_event, nullptr, [this] { Bus::Emit(ListenersEvent()); });
        }
    }

    void AddListenerResponse(const QObject* owner, std::function<void()> callback) override {
        RemoveListenerEmitEvent(owner);
        _listeners.insert(owner, Bus::Subscribe(ListenersEvent(), owner, std::move(callback)));
    }

    void RemoveListenerEmitEvent(const QObject* owner) override { _listeners.take(owner).Cancel(); }

protected:
    explicit ClientService(QString event) : _event(std::move(event)) {}

private:
    QString ListenersEvent() const { return _event + "/listeners"; }

    QString _event;
    Subscription _relay;
    QHash<const QObject*, Subscription> _listeners;
};

} // namespace kavo
