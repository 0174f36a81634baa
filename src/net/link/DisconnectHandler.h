#pragma once

#include "engine/scene/Component.h"

#include <QUrl>

namespace kavo {

enum class NetworkReachability;

/// Announces that the device has lost its network. Getting it back announces nothing: the player reconnects.
class DisconnectHandler : public Component {
    KAVO_COMPONENT

private:
    void OnCreated() override;
    void Watch();

    QUrl _server;
    NetworkReachability _lastNetworkReachability{};
};

} // namespace kavo
