#pragma once

#include "engine/scene/Reflection.h"

#ifndef Q_MOC_RUN
#include <QQuickItem>
#endif

namespace kavo {

/// Draws nothing, but has the whole of its area drawn again whenever `position` changes. Over a view that scrolls, the
/// renderer then redraws one rectangle instead of the old and the new place of each thing that moved, which it would
/// otherwise keep apart and clip every drawing to.
class RepaintCover : public QQuickItem {
    KAVO_COMPONENT
    KAVO_STATE(qreal, position, Position)

public:
    RepaintCover();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

} // namespace kavo
