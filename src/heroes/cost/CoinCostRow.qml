import QtQuick
import QtQuick.Layouts
import Kavo

// A two-token price, Pebran and Kavo, and a warning while the player cannot pay it. Give it its `calculator`.
ColumnLayout {
    id: row

    property CoinCostCalculator calculator

    Layout.fillWidth: true
    spacing: Look.tiny

    RowLayout {
        Caption { Layout.fillWidth: true; text: "Price" }
        Amount { id: pebran; objectName: "Pebran price"; icon: "icon/pebran"; text: "0" }
        Amount { id: kavo; objectName: "Kavo price"; icon: "icon/kavo"; text: "0" }
    }
    Caption {
        Layout.alignment: Qt.AlignRight
        text: "Not enough tokens"
        color: Look.loss
        fontSize: Look.captionText

        CoinCostInsufficientBalanceText { costCalculator: row.calculator }
    }
    CoinCostPanel { costCalculator: row.calculator; pebranText: pebran.label; kavoText: kavo.label }
}
