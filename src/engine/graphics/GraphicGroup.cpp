#include "engine/graphics/GraphicGroup.h"

#include <QPainter>

#include <ranges>

namespace kavo {

struct GraphicGroup::Part {
    Raster raster;
    QTransform toGroup;
    qreal opacity = 1;
};

GraphicGroup::GraphicGroup(QQuickItem* parent) : Graphic(parent) {}

GraphicGroup* GraphicGroup::Around(const QQuickItem* item) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* group = qobject_cast<GraphicGroup*>(above)) {
            return group;
        }
    }
    return nullptr;
}

void GraphicGroup::componentComplete() {
    Graphic::componentComplete();
    WatchBelow(this);
}

void GraphicGroup::WatchBelow(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (_watched.contains(child)) {
            continue;
        }
        _watched.insert(child);
        // A picture or label that changes what it shows says so itself; these are the changes of place and of look
        // that come from the items around it.
        for (const auto change :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::zChanged, &QQuickItem::visibleChanged,
              &QQuickItem::opacityChanged, &QQuickItem::rotationChanged, &QQuickItem::scaleChanged}) {
            connect(child, change, this, &GraphicGroup::Repaint);
        }
        connect(child, &QQuickItem::childrenChanged, this, [this, child] {
            WatchBelow(child);
            Repaint();
        });
        connect(child, &QObject::destroyed, this, [this, child] { _watched.remove(child); });
        WatchBelow(child);
    }
}

Graphic::Raster GraphicGroup::Paint(qreal pixelRatio) const {
    std::vector<Part> parts;
    Collect(this, 1, parts);
    QRectF bounds;
    for (const Part& part : parts) {
        bounds |= part.toGroup.mapRect(part.raster.rect);
    }
    // Whole pixels of the device, so that a group in a whole-pixel place is drawn without being resampled.
    const QRect pixels = QRectF(bounds.topLeft() * pixelRatio, bounds.size() * pixelRatio).toAlignedRect();
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform toImage =
        QTransform::fromScale(pixelRatio, pixelRatio) * QTransform::fromTranslate(-pixels.x(), -pixels.y());
    for (const Part& part : parts) {
        painter.setOpacity(part.opacity);
        painter.setTransform(part.toGroup * toImage);
        painter.drawImage(part.raster.rect, part.raster.image);
    }
    return {image, QRectF(QPointF(pixels.topLeft()) / pixelRatio, QSizeF(pixels.size()) / pixelRatio)};
}

/// In the order in which the renderer would draw them: children by their z, those below zero under their parent.
void GraphicGroup::Collect(const QQuickItem* item, qreal opacity, std::vector<Part>& parts) const {
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto collectChildren = [&](bool below) {
        for (const QQuickItem* child : children) {
            if ((child->z() < 0) == below && child->isVisible() && child->opacity() > 0) {
                Collect(child, opacity * child->opacity(), parts);
            }
        }
    };
    collectChildren(true);
    if (item != this) {
        if (const auto* graphic = qobject_cast<const Graphic*>(item)) {
            if (const Raster& raster = graphic->Shown(); !raster.image.isNull()) {
                parts.push_back({raster, item->itemTransform(const_cast<GraphicGroup*>(this), nullptr), opacity});
            }
        } else if (item->flags() & ItemHasContents) {
            ReportFault(item, "a graphic group draws only pictures and labels");
        }
        if (item->clip()) {
            ReportFault(item, "a graphic group cannot clip what it draws");
        }
    }
    collectChildren(false);
}

KAVO_REGISTER(GraphicGroup)

} // namespace kavo

#include "moc_GraphicGroup.cpp"
