#pragma once

#include "engine/graphics/Label.h"
#include "engine/scene/Component.h"

#ifndef Q_MOC_RUN
#include "engine/text/Dates.h"
#include "engine/tween/Tween.h"
#endif

namespace kavo {

/// A label for a number, a time or a text; in battle it is the damage that floats up from a hit.
class VersatileText : public Component {
    KAVO_COMPONENT
    KAVO_REF(Label, outputText)
    /// Marks a critical hit.
    KAVO_OPTIONAL_REF(QQuickItem, icon)
    KAVO_FIELD(QColor, normalDamageColor, Qt::white)
    KAVO_FIELD(QColor, criticalDamageColor, Qt::yellow)

    void DisplayText(const QString& text) { outputText->SetText(text); }
    void DisplayNumber(double number);
    /// "mm:ss"
    void DisplayTime(TimeSpan timeSpan) { DisplayText(FormatTimeSpan(timeSpan, u"mm:ss")); }
    /// Counts up to `end`; a blend downward shows `start` alone.
    void DisplayBlendNumber(double start, double end, double duration, int numberOfUpdates);
    /// Starts from the number that is shown now.
    void DisplayBlendNumber(double end, double duration, int numberOfUpdates);

    /// Shows the number, drifts by `distance` (design pixels, y downward), then hides and returns to its place.
    void FloatingText(QPointF distance, double duration, double number, bool haveIcon);
    void TintDamageText(bool isCritical) { outputText->SetColor(isCritical ? criticalDamageColor : normalDamageColor); }

private:
    Routine Blend(double start, double end, double duration, int numberOfUpdates);

    Tween _float;
    QPointF _restPosition;
    Job _blend;
};

} // namespace kavo
