#pragma once

#include <QTimer>

namespace kavo {

/// Turns SIGTERM and SIGINT into an ordinary end of the event loop, so that the run saves its preferences.
class TerminationWatcher {
public:
    TerminationWatcher();

private:
    QTimer _poll;
};

} // namespace kavo
