import QtQuick
import Kavo

BalancePill {
    id: pill
    objectName: "Kavo"
    icon: "icon/kavo"

    KavoText { text: pill.label }
    KavoBar { textValue: pill.label; buttonAddMoney: pill.button }
}
