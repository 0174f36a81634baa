#pragma once

#include "engine/scene/Component.h"

namespace kavo {

/// Shows a number as that many copies of a template. It sits on the row that lines them up.
class VisualQuantityDisplayer : public Component {
    KAVO_COMPONENT
    KAVO_REF(QQmlComponent, contentTemplate)
    KAVO_FIELD(QSizeF, sizeContent, 20, 20)

    void VisualDisplay(int targetNumber);

    const QList<QQuickItem*>& Copies() const { return _copies; }

private:
    QList<QQuickItem*> _copies;
};

} // namespace kavo
