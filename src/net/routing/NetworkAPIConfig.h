#pragma once

#include <QList>

namespace kavo {

class IServerAPI;

/// The services that the newer router knows.
struct NetworkAPIConfig {
    NetworkAPIConfig();

    QList<IServerAPI*> services;
};

} // namespace kavo
