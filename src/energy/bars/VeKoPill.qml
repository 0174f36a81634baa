import QtQuick
import Kavo

BalancePill {
    id: pill
    objectName: "VeKo"
    icon: "icon/veko"

    VeKoText { text: pill.label }
}
