#pragma once

#include "engine/core/CallbackOwner.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace kavo {

class Subscription;

/// Named events: per name an ordered list of handlers and one slot that keeps the last payload.
class Bus {
public:
    using Handler = std::function<void()>;

    /// The handler stays until it is cancelled or `owner` is destroyed; a null owner stands for the whole run.
    static Subscription Subscribe(const QString& name, const QObject* owner, Handler handler);
    /// Subscribes for the next emission only.
    static Subscription SubscribeOnce(const QString& name, const QObject* owner, Handler handler);
    static void UnsubscribeAll(const QObject* owner);

    /// Runs the handlers that are subscribed now, in order. The slot keeps what it holds.
    static void Emit(const QString& name);
    /// Fills the slot, then emits.
    static void Emit(const QString& name, std::any payload);

    /// Fills the slot without emitting; an empty payload clears it.
    static void SetData(const QString& name, std::any payload);
    static bool HasData(const QString& name) { return Slot(name).has_value(); }
    /// The slot's content, valid until the next payload is published under any name.
    static const std::any& Slot(const QString& name);

    /// A copy of the payload, or none when the slot is empty or holds anything but exactly a `T`.
    template <class T>
    static std::optional<T> Data(const QString& name) {
        const T* payload = std::any_cast<T>(&Slot(name));
        return payload ? std::optional<T>(*payload) : std::nullopt;
    }

    template <class T>
    static T DataOr(const QString& name, T fallback = {}) {
        return Data<T>(name).value_or(std::move(fallback));
    }

    /// Empties the slots whose names `matches` accepts.
    static void ClearData(const std::function<bool(const QString&)>& matches);

    static qsizetype LiveHandlerCount();

private:
    friend class Subscription;

    struct Listener {
        CallbackOwner owner;
        Handler handler;
        bool once = false;
        bool cancelled = false;

        bool IsLive() const { return !cancelled && owner.IsAlive(); }
    };

    struct Channel {
        QList<std::shared_ptr<Listener>> listeners;
        std::any payload;

        void DropDeadListeners();
    };

    static Subscription Add(const QString& name, Listener listener);

    QHash<QString, Channel> _channels;
};

/// A handle by which one handler is taken off the bus. Dropping the handle leaves the handler subscribed.
class Subscription {
public:
    Subscription() = default;

    void Cancel();
    bool IsLive() const;

private:
    friend class Bus;

    std::weak_ptr<Bus::Listener> _listener;
};

} // namespace kavo
