#pragma once

#include "core/startup/Singleton.h"

namespace kavo {

/// Runs a callback once after a delay, for callers that are no component.
class DelayTimer : public Singleton<DelayTimer> {
    KAVO_COMPONENT

    void StartMethod(const std::function<void()>& callback, double delay);
};

} // namespace kavo
