#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

namespace kavo {

/// A picture to lay behind a screen, and what it is multiplied by.
class WallpaperPreset : public SceneData {
    KAVO_DATA
    KAVO_FIELD(QString, sprite)
    KAVO_FIELD(QColor, color, QColor::fromRgbF(0, 0, 0, 0.5))
};

/// A pooled picture that fills whichever object borrows it.
class Wallpaper : public Component {
    KAVO_COMPONENT
    KAVO_REF(Picture, image)
    KAVO_REF(QQuickItem, rectTransform)

    void SetSkin(const WallpaperPreset& preset);
    /// Puts it behind all else in the rectangle; the template's anchors make it fill that.
    void SetParent(QQuickItem* rectangle);

private:
    void OnEnabled() override { image->setVisible(true); }
};

/// Has a wallpaper behind its object while it is enabled.
class WallpaperUser : public Component {
    KAVO_COMPONENT
    KAVO_REF(WallpaperPreset, preset)

    QQuickItem* RectTransform() const { return Object(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lends wallpapers, and makes one only when none is free. It sits on an invisible object, where the free ones wait.
class WallpaperPool : public Component {
    KAVO_COMPONENT
    KAVO_OPTIONAL_REF(QQmlComponent, wallpaperTemplate)

    /// The pool created last. One made here for want of any has no template, and lends nothing.
    static WallpaperPool* Instance();

    void Use(WallpaperUser* user);
    void Recall(WallpaperUser* user);

private:
    void OnCreated() override;

    QHash<WallpaperUser*, Wallpaper*> WallpaperUsers;
    QList<Wallpaper*> UnUsedWallpapers;
};

} // namespace kavo
