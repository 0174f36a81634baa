/*
 * Moves pictures between a pool and the objects that borrow them. An enabled WallpaperUser calls
 * Use, which reparents a wallpaper under it and applies its preset; disabling calls Recall, which
 * puts the wallpaper back under the pool's object for the next borrower.
 */
#include "core/themes/Wallpapers.h"

#include "engine/core/Game.h"

namespace kavo {

void Wallpaper::SetSkin(const WallpaperPreset& preset) {
    image->SetSprite(preset.sprite);
    image->SetColor(preset.color);
}

void Wallpaper::SetParent(QQuickItem* rectangle) {
    // The pool stays its owner: a borrower may be destroyed.
    rectTransform->setParentItem(rectangle);
    SetSiblingIndex(rectTransform, 0);
}

void WallpaperUser::OnEnabled() {
    WallpaperPool::Instance()->Use(this);
}

void WallpaperUser::OnDisabled() {
    WallpaperPool::Instance()->Recall(this);
}

WallpaperPool* WallpaperPool::Instance() {
    // The QPointer turns null when the pool is destroyed, so a stale pool is replaced by a new
    // one.
    WallpaperPool* instance = PerGame<QPointer<WallpaperPool>>();
    return instance ? instance
                    : Scene::AddComponent<WallpaperPool>(Scene::CreateObject("WallpaperPool", Scene::Root()));
}

void WallpaperPool::OnCreated() {
    PerGame<QPointer<WallpaperPool>>() = this;
}

void WallpaperPool::Use(WallpaperUser* user) {
    // Lending twice to one user would overwrite its entry, and the first wallpaper could not be
    // recalled.
    if (WallpaperUsers.contains(user)) {
        return;
    }
    Wallpaper* wallpaper = UnUsedWallpapers.isEmpty()
                               ? FindComponent<Wallpaper>(Scene::Instantiate(wallpaperTemplate, Object()))
                               : UnUsedWallpapers.takeFirst();
    if (wallpaper) {
        wallpaper->SetParent(user->RectTransform());
        wallpaper->SetSkin(*user->preset);
        WallpaperUsers.insert(user, wallpaper);
    }
}

void WallpaperPool::Recall(WallpaperUser* user) {
    // A user that holds nothing yields null here, so recalling it has no effect.
    if (Wallpaper* wallpaper = WallpaperUsers.take(user)) {
        wallpaper->SetParent(Object());
        UnUsedWallpapers.append(wallpaper);
    }
}

KAVO_REGISTER(WallpaperPreset, Wallpaper, WallpaperUser, WallpaperPool)

} // namespace kavo

#include "moc_Wallpapers.cpp"
