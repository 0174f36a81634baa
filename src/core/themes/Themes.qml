pragma Singleton
import QtQuick
import Kavo

// The game's themes, and the wallpapers that screens can lay behind themselves.
QtObject {
    readonly property Theme hall: Theme {
        background: "world/sky"
        backgroundSound: "music-hall"
        decoIds: [DecoObjectId.Cloud]
    }
    readonly property Theme battle: Theme {
        background: "world/sky"
        backgroundSound: "music-battle"
        decoIds: [DecoObjectId.SmallFlyRock, DecoObjectId.LargeFlyRock]
    }

    readonly property WallpaperPreset duskWallpaper: WallpaperPreset { sprite: "world/sky"; color: "white" }
    readonly property WallpaperPreset nightWallpaper: WallpaperPreset { sprite: "world/sky"; color: Look.frame }
}
