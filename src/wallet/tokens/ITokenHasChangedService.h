#pragma once

#include <QtGlobal>

namespace kavo {

/// A service whose reply changes the Pebran balance; `TokenClientUpdater` applies it.
class ITokenHasChangedService {
public:
    virtual ~ITokenHasChangedService() = default;

    /// The balance that the last reply implies.
    virtual int GetNewPebran() const = 0;
};

/// The balance after a charge, which is never below zero.
int PebranAfterPaying(qint64 price);

} // namespace kavo
