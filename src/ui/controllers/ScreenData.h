#pragma once

#include "core/events/EventName.h"
#include "core/events/ScreenID.h"
#include "engine/bus/Bus.h"

namespace kavo {

/// Publishes the record that a screen's widgets share.
class KavoScreenDataChangeService {
public:
    explicit KavoScreenDataChangeService(ScreenID screenID) : _screenID(screenID) {}

    void SetScreenID(ScreenID screenID) { _screenID = screenID; }

    template <class T>
    void EmitEventDataChanged(const T& newData) const {
        Bus::Emit(EventName::ScreenEvent::GetScreenDataEventName(_screenID), newData);
    }

private:
    ScreenID _screenID;
};

/// Reads and follows the record that a screen's widgets share.
class KavoScreenDataReceiveService {
public:
    explicit KavoScreenDataReceiveService(ScreenID screenID) { SetEventName(screenID); }
    KavoScreenDataReceiveService(ScreenID screenID, const QObject* owner, Bus::Handler callback)
        : KavoScreenDataReceiveService(screenID) {
        AddListener(owner, std::move(callback));
    }

    void SetEventName(ScreenID screenID) {
        _screenDataEventName = EventName::ScreenEvent::GetScreenDataEventName(screenID);
    }
    void AddListener(const QObject* owner, Bus::Handler callback) const {
        Bus::Subscribe(_screenDataEventName, owner, std::move(callback));
    }

    /// A blank record until the screen's controller has published one.
    template <class T>
    T GetScreenData() const {
        return Bus::DataOr<T>(_screenDataEventName);
    }

private:
    QString _screenDataEventName;
};

} // namespace kavo
