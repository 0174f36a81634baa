#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Frame time that moves on only at the clock's ambient pace, for slow motion that a scene binds to it: everything
/// bound to one of these steps in the same frames, and the frames between draw nothing of it.
class AmbientClock : public Component {
    KAVO_COMPONENT
    Q_PROPERTY(double time READ Time NOTIFY timeChanged)

public:
    double Time() const { return _time; }

signals:
    void timeChanged();

private:
    void OnCreated() override;
    void OnEnabled() override { Advance(); }
    void Advance();

    double _time = 0;
};

} // namespace kavo
