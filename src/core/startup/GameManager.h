#pragma once

#include "core/startup/Singleton.h"

namespace kavo {

/// Fixes the process's culture, and carries the settings that several features share.
class GameManager : public Singleton<GameManager> {
    KAVO_COMPONENT

private:
    void OnCreated() override;
};

} // namespace kavo
