import QtQuick
import Kavo

BalancePill {
    id: pill
    objectName: "Pebran"
    icon: "icon/pebran"

    PebranText { text: pill.label }
    PebranBar { swapTokenButton: pill.button }
}
