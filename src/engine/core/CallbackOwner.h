#pragma once

#include <QObject>
#include <QPointer>

namespace kavo {

/// The object on whose behalf a callback is kept: once it is gone, the callback is never run.
/// Without an object the callback belongs to the whole run.
class CallbackOwner {
public:
    CallbackOwner(const QObject* object = nullptr) : _object(object), _wholeRun(object == nullptr) {}

    bool IsAlive() const { return _wholeRun || !_object.isNull(); }
    const QObject* Object() const { return _object; }

private:
    QPointer<const QObject> _object;
    bool _wholeRun;
};

} // namespace kavo
