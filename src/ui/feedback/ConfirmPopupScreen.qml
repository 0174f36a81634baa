import QtQuick
import QtQuick.Layouts
import Kavo

// Asks whether to go on. The question stands on a dark plate, where its bright highlights can be read.
BaseConfirmPopup {
    id: popup

    ConfirmPopup { titleText: popup.titleLabel; contentText: question }
    ConfirmButton { button: popup.confirmButton }
    OnConfirmEventInvoker { onConfirmed: agreed.play() }
    SoundCue { id: agreed; clip: "confirm" }

    Well {
        color: Look.night
        padding: Look.margin

        Icon { Layout.alignment: Qt.AlignHCenter; size: 96; sprite: "icon/pvp-ticket" }
        Sentence { id: question; color: Look.light }
    }
}
