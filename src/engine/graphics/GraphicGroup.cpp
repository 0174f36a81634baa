#include "engine/graphics/GraphicGroup.h"

#include "engine/scene/Scene.h"

#include <QMetaProperty>
#include <QPainter>

#include <ranges>

namespace kavo {

struct GraphicGroup::Part {
    Raster raster;
    QTransform toGroup;
    qreal opacity = 1;

    /// The same picture in the same place, to well within a pixel: the picture's pixels are shared, and kept alive,
    /// by both. The items' transforms are worked out in single precision, so that one pose comes back a little apart.
    bool operator==(const Part& other) const {
        const auto near = [](qreal a, qreal b, qreal by) { return std::abs(a - b) < by; };
        constexpr qreal Turn = 1e-5;
        constexpr qreal Place = 1e-3;
        const QTransform& a = toGroup;
        const QTransform& b = other.toGroup;
        return raster.image.cacheKey() == other.raster.image.cacheKey() && raster.rect == other.raster.rect &&
               opacity == other.opacity && near(a.m11(), b.m11(), Turn) && near(a.m12(), b.m12(), Turn) &&
               near(a.m13(), b.m13(), Turn) && near(a.m21(), b.m21(), Turn) && near(a.m22(), b.m22(), Turn) &&
               near(a.m23(), b.m23(), Turn) && near(a.m31(), b.m31(), Place) && near(a.m32(), b.m32(), Place) &&
               near(a.m33(), b.m33(), Turn);
    }
};

struct GraphicGroup::Look {
    qreal pixelRatio = 1;
    std::vector<Part> parts;
    Raster raster;
};

GraphicGroup::GraphicGroup(QQuickItem* parent) : Graphic(parent) {}

namespace {

bool apart = false;

} // namespace

GraphicGroup* GraphicGroup::Around(const QQuickItem* item) {
    if (apart) {
        return nullptr;
    }
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* group = qobject_cast<GraphicGroup*>(above)) {
            return group;
        }
    }
    return nullptr;
}

void GraphicGroup::RepaintBelow(QQuickItem* item) {
    if (auto* graphic = qobject_cast<Graphic*>(item)) {
        graphic->Repaint();
    }
    for (QQuickItem* child : item->childItems()) {
        RepaintBelow(child);
    }
}

void GraphicGroup::DrawApart(bool drawApart) {
    if (apart != drawApart) {
        apart = drawApart;
        RepaintBelow(Scene::Root());
    }
}

void GraphicGroup::componentComplete() {
    Graphic::componentComplete();
    WatchBelow(this);
    WatchAbove();
}

void GraphicGroup::WatchAbove() {
    for (const QMetaObject::Connection& connection : _above) {
        disconnect(connection);
    }
    _above.clear();
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        _above.push_back(connect(above, &QQuickItem::scaleChanged, this, &GraphicGroup::FollowAbove));
        _above.push_back(connect(above, &QQuickItem::rotationChanged, this, &GraphicGroup::FollowAbove));
    }
    FollowAbove();
}

void GraphicGroup::FollowAbove() {
    // The scene's own scale is in the picture's pixels already.
    const bool scaled = itemTransform(Scene::Root(), nullptr).type() > QTransform::TxTranslate;
    if (scaled != _scaled) {
        _scaled = scaled;
        Refilter();
    }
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
        // A bone turns and stretches its part through transforms, whose every property says when it changes.
        QQmlListProperty<QQuickTransform> transforms = child->transform();
        const QMetaMethod repaint = staticMetaObject.method(staticMetaObject.indexOfSlot("OnTransformChanged()"));
        for (qsizetype index = 0; index < transforms.count(&transforms); ++index) {
            QQuickTransform* transform = transforms.at(&transforms, index);
            const QMetaObject* type = transform->metaObject();
            for (int property = 0; property < type->propertyCount(); ++property) {
                if (const QMetaProperty each = type->property(property); each.hasNotifySignal()) {
                    connect(transform, each.notifySignal(), this, repaint);
                }
            }
        }
        WatchBelow(child);
    }
}

void GraphicGroup::OnTransformChanged() {
    Repaint();
}

void GraphicGroup::itemChange(ItemChange change, const ItemChangeData& data) {
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !isVisible()) {
        _kept.clear();
    }
    // A screen is made before it is put in its place, which brings the group into the window.
    if ((change == ItemParentHasChanged || change == ItemSceneChange) && isComponentComplete()) {
        WatchAbove();
    }
}

Graphic::Raster GraphicGroup::Paint(qreal pixelRatio) const {
    if (apart) {
        return {};
    }
    std::vector<Part> parts;
    Collect(this, 1, parts);
    if (_keeps <= 0) {
        _kept.clear();
        return Composite(parts, pixelRatio);
    }
    const auto kept = std::ranges::find_if(
        _kept, [&](const Look& look) { return look.pixelRatio == pixelRatio && look.parts == parts; });
    if (kept != _kept.end()) {
        // The most recent first, so that the look least recently shown is the one let go of.
        std::rotate(_kept.begin(), kept, kept + 1);
        return _kept.front().raster;
    }
    Raster raster = Composite(parts, pixelRatio);
    _kept.insert(_kept.begin(), {pixelRatio, std::move(parts), raster});
    _kept.resize(std::min(_kept.size(), static_cast<size_t>(_keeps)));
    return raster;
}

Graphic::Raster GraphicGroup::Composite(const std::vector<Part>& parts, qreal pixelRatio) {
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
