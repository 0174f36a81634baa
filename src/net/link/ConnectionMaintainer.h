#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Sends the keep-alive frame while the player is in the game.
class ConnectionMaintainer : public Component {
    KAVO_COMPONENT

    static constexpr int REPEAT_INTERVAL = 15;

private:
    void OnStarted() override;
    void OnTick(int);

    bool _ping = false;
    int _totalSeconds = 0;
};

} // namespace kavo
