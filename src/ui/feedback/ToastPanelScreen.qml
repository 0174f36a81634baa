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

        Item { id: hidden; y: -card.height }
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
                width: Math.min(Math.max(message.implicitWidth + 100, 320), 1000)
                // Low enough to pass over the top bar without touching a popup's title below it.
                height: 64
                borders: [60, 0, 36, 0]

                Caption {
                    id: message
                    anchors { fill: parent; leftMargin: 62; rightMargin: 30; bottomMargin: 4 }
                    fontSize: Look.labelText
                    color: Look.light
                    align: Qt.AlignHCenter
                    mayElide: true
                }
            }
        }
    }
}
