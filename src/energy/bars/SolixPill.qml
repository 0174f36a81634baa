import QtQuick
import Kavo

BalancePill {
    id: pill
    objectName: "Solix"
    icon: "icon/solix"

    CoinBalanceText { text: pill.label; coinType: CoinType.Solix }
    SolixBar { textValue: pill.label; buttonAddMoney: pill.button }
}
