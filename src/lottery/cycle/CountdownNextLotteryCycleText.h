#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

namespace kavo {

/// Counts down to the next draw, in one colour while tickets are sold and in another while the sale is closed. While
/// it is enabled it also announces the last second of each cycle and the moment at which the sale closes.
class CountdownNextLotteryCycleText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, text)
    KAVO_FIELD(QString, countdownFormat, "hh:mm:ss")
    /// The configuration's cycle replaces it once it has been read.
    KAVO_FIELD(int, cycleSeconds)
    KAVO_FIELD(QColor, colorOnOpenTime)
    KAVO_FIELD(QColor, colorOnCloseTime)

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ReadConfiguration();
    void UpdateTime(int second);

    bool _hasContent = false;
    Subscription _configuration;
};

} // namespace kavo
