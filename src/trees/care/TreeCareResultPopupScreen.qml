import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    id: popup

    title: "Fruit is growing!"
    buttons: ActionButton { text: "Great"; tone: "primary"; onClicked: popup.close() }

    Spotlight { icon: "tree/basket" }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Look.wide

        CurrentCareTreeResultFruitsText { silverText: silver.label; goldText: gold.label; textFormat: "+{0}" }
        Amount { id: silver; objectName: "silver grown"; icon: "tree/fruit-silver"; size: Look.titleText }
        Amount { id: gold; objectName: "gold grown"; icon: "tree/fruit-gold"; size: Look.titleText }
    }
    Sentence { text: "Your care made the tree bear these fruits." }
}
