import QtQuick
import Kavo

// A notice that the player cannot dismiss: the game goes on only through its button.
BasePopup {
    property alias icon: spotlight.icon

    panelWidth: 680
    closable: false

    SoundCue { clip: "error"; playOnEnable: true }
    Spotlight { id: spotlight }
}
