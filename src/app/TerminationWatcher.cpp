#include "app/TerminationWatcher.h"

#include <QCoreApplication>

#include <csignal>

namespace kavo {
namespace {

volatile std::sig_atomic_t isTerminating = 0;

} // namespace

TerminationWatcher::TerminationWatcher() {
    // A signal handler may do no more than set a flag.
    for (const int signal : {SIGTERM, SIGINT}) {
        std::signal(signal, [](int) { isTerminating = 1; });
    }
    _poll.callOnTimeout([] {
        if (isTerminating) {
            QCoreApplication::exit(EXIT_SUCCESS);
        }
    });
    _poll.start(std::chrono::milliseconds(100));
}

} // namespace kavo
