#pragma once

#include <QUrl>

#include <optional>

namespace kavo {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The device's road to a server. A server on loopback is always reachable, and so is any when the device cannot tell.
class Reachability {
public:
    /// Starts listening to the operating system; until then the reachability is unknown.
    static void WatchDevice();
    static NetworkReachability Of(const QUrl& server);

    /// Makes every server read as `reachability`, or with none hands the question back to the device.
    static void Override(std::optional<NetworkReachability> reachability);

private:
    std::optional<NetworkReachability> _override;
};

} // namespace kavo
