#pragma once

#include "net/link/ServerFrame.h"

namespace kavo {

/// The older router: emits a command's event with the parsed reply as its data. It is also the one place that
/// announces the server's errors, those of the newer router's commands included.
namespace OlderRouter {

void Route(const ServerFrame& frame);

} // namespace OlderRouter

} // namespace kavo
