#pragma once

#include "net/link/ServerFrame.h"

#include <QHash>

#include <any>
#include <functional>

namespace kavo {

/// Turns a frame into the data of its event; with an empty result no event goes out.
using PayloadReader = std::function<std::any(const ServerFrame&)>;

/// The older router's table, by command id.
const QHash<QString, PayloadReader>& OlderRoutes();

} // namespace kavo
