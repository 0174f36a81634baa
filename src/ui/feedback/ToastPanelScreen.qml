import QtQuick
import Kavo

// One toast. It takes no taps, so play goes on beneath it.
BaseScreen {
    ToastPanel {
        id: toast
        toastPanelConfig: ToastPanelConfig { moveDuration: 0.25; delayHide: 3 }
        toastContentFrame: content
    }
    SoundCue { clip: "toast"; playOnEnable: true }

    Item {
        x: parent.width / 2
        // Over the top bar's pills for a moment, clear of the titles of the screens and popups below them.
        y: toast.row * (card.height + Look.tiny)

        Item { id: hidden; y: -Look.wide }
        Item { id: shown }
        Item {
            id: frame
            y: hidden.y

            ToastContentFrame {
                id: content
                background: card
                contentText: message
                canvasGroup: frame
                ease: Easing.OutCubic
                hidePoint: hidden
                showPoint: shown
                toastBackgroundArtSet: ToastBackgroundArtSet {
                    safe: "ui/toast-safe"
                    neutral: "ui/toast-neutral"
                    danger: "ui/toast-danger"
                }
            }
            Picture {
                id: card
                x: -Math.round(width / 2)
                width: Math.min(Math.max(message.implicitWidth + 120, 320), 1000)
                height: 80
                borders: [70, 0, 44, 0]

                Caption {
                    id: message
                    anchors { fill: parent; leftMargin: 76; rightMargin: 36; bottomMargin: 6 }
                    fontSize: Look.labelText
                    color: Look.light
                    align: Qt.AlignHCenter
                    mayElide: true
                }
            }
        }
    }
}
