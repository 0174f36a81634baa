#pragma once

#include <QPointer>
#include <QQuickItem>

namespace kavo {

/// The switch that decides whether the player's pointer reaches the scene at all.
class InputDispatcher {
public:
    static InputDispatcher& Current();

    bool IsEnabled() const { return !_cover || !_cover->isVisible(); }
    void SetEnabled(bool enabled);

private:
    QPointer<QQuickItem> _cover;
};

} // namespace kavo
