import QtQuick
import QtQuick.Layouts
import Kavo

// One movement over the bridge.
Item {
    TransactionHistoryCellView {
        fieldTexts: FieldTexts { type: typeText; status: statusText; value: valueText; lastUpdated: timeText }
        background: stripe
        suffixesSet: BankSettings.suffixes
        cellViewArtSet: BankSettings.stripes
    }

    Picture { id: stripe; anchors.fill: parent; borders: [16, 16, 16, 16] }
    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        Heading { id: typeText; Layout.preferredWidth: 150; fontSize: Look.labelText }
        Caption { id: timeText; Layout.preferredWidth: 230; fontSize: Look.captionText }
        Heading { id: statusText; Layout.preferredWidth: 120; fontSize: Look.captionText; color: Look.soft }
        Heading { id: valueText; Layout.fillWidth: true; align: Qt.AlignRight; fontSize: Look.labelText }
    }
}
