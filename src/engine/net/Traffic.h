#pragma once

#include <QtGlobal>

namespace kavo {

/// What the run has put on the network and still awaits; a stepped clock waits on it before it moves on.
struct Traffic {
    static constexpr qint64 MaxMessageBytes = qint64{32} * 1024 * 1024;

    int framesSent = 0;
    int framesReceived = 0;
    int socketsConnecting = 0;
    int socketsOpen = 0;
    int socketsClosed = 0;
    int requestsPending = 0;

    bool operator==(const Traffic&) const = default;
};

} // namespace kavo
