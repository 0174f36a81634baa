#include "engine/widgets/RepaintCover.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace kavo {

RepaintCover::RepaintCover() {
    setFlag(ItemHasContents);
    connect(this, &RepaintCover::positionChanged, this, &QQuickItem::update);
}

QSGNode* RepaintCover::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node) {
        node = window()->createRectangleNode();
        node->setColor(Qt::transparent);
    }
    node->setRect(boundingRect());
    // A clear rectangle costs nothing to fill, and a changed one is drawn again whole.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

KAVO_REGISTER(RepaintCover)

} // namespace kavo

#include "moc_RepaintCover.cpp"
