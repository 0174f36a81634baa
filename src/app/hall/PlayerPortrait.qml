import QtQuick
import Kavo

// The player's avatar, one of the player's own heroes, in a golden ring.
HeroPortrait {
    id: portrait

    size: 84

    PlayerSelfAvatar { heroCoreView: portrait.visual }
}
