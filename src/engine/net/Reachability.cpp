/*
 * Answers how a server can be reached, asking in a fixed order: the game's override, then loopback
 * or a missing device backend, then the operating system's state and medium.
 */
#include "engine/net/Reachability.h"

#include "engine/core/Game.h"
#include "engine/net/Url.h"

#include <QNetworkInformation>

namespace kavo {

void Reachability::WatchDevice() {
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

NetworkReachability Reachability::Of(const QUrl& server) {
    if (const std::optional<NetworkReachability> forced = PerGame<Reachability>()._override) {
        return *forced;
    }
    // Null until a backend has been loaded, which can also fail.
    const QNetworkInformation* device = QNetworkInformation::instance();
    if (!device || IsLoopback(server)) {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Only a definite disconnect counts as unreachable; unknown or partial connectivity goes on to
    // the medium.
    if (device->reachability() == QNetworkInformation::Reachability::Disconnected) {
        return NetworkReachability::NotReachable;
    }
    return device->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? NetworkReachability::ReachableViaCarrierDataNetwork
               : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::Override(std::optional<NetworkReachability> reachability) {
    PerGame<Reachability>()._override = reachability;
}

} // namespace kavo
