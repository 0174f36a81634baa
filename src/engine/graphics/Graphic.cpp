/*
 * Shows a picture made by `Paint` as one textured node. Changes of colour, detail, size, root
 * scale, visibility or parent call `Repaint`, which drops the raster kept by `Shown` and marks the
 * node stale; `updatePaintNode` then builds a new one. Inside a `GraphicGroup` it makes no node,
 * and the group is repainted as well.
 */
#include "engine/graphics/Graphic.h"

#include "engine/graphics/GraphicGroup.h"
#include "engine/scene/Scene.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace kavo {

Graphic::Graphic(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &Graphic::Repaint);
    connect(this, &Graphic::detailChanged, this, &Graphic::Repaint);
    connect(Scene::Root(), &QQuickItem::scaleChanged, this, &Graphic::Repaint);
}

qreal Graphic::PixelRatio() const {
    return Scene::Root()->scale() * (window() ? window()->effectiveDevicePixelRatio() : 1) * _detail;
}

const Graphic::Raster& Graphic::Shown() const {
    if (!_shown) {
        // An invisible graphic is kept as an empty raster until the next `Repaint`.
        _shown = isVisible() ? Paint(PixelRatio()) : Raster();
    }
    return *_shown;
}

void Graphic::Repaint() {
    _stale = true;
    _shown.reset();
    update();
    if (GraphicGroup* group = GraphicGroup::Around(this)) {
        group->Repaint();
    }
}

// Changes how the existing texture is sampled, without painting it again.
void Graphic::Refilter() {
    _refilter = true;
    update();
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A move leaves the pixels as they are.
    if (now.size() != before.size()) {
        Repaint();
    }
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Each of these can change what is drawn: whether, at what ratio, or by which group.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged || change == ItemParentHasChanged) {
        Repaint();
    }
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (old && !_stale) {
        if (_refilter) {
            static_cast<QSGImageNode*>(old)->setFiltering(Smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        }
        _refilter = false;
        return old;
    }
    _stale = false;
    _refilter = false;
    delete old;
    // A group draws it into its own picture.
    const Raster raster = isVisible() && !GraphicGroup::Around(this) ? Paint(PixelRatio()) : Raster();
    if (raster.image.isNull()) {
        return nullptr;
    }
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(raster.image, QQuickWindow::TextureCanUseAtlas));
    // The node frees its texture, so `delete old` releases both.
    node->setOwnsTexture(true);
    node->setFiltering(Smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setSourceRect(raster.image.rect());
    node->setRect(raster.rect);
    return node;
}

KAVO_REGISTER(Graphic)

} // namespace kavo

#include "moc_Graphic.cpp"
