import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    title: "Choose your nation"
    panelWidth: 1120
    // Tall enough for the five rows of nations, so that the last one is whole.
    panelHeight: 664
    buttons: ActionButton {
        text: "Choose"
        tone: "primary"

        OpenNationConfirmButton {}
        Opens { screen: UIId.ConfirmNationPopup }
    }

    ResetNationSelection {}
    SelectNationPanel {
        nationConfig: Nations
        content: grid
        nationCellViewTemplate: TapButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Look.touch

            NationCellView { nationConfig: Nations; flag: flag; nameText: name; currentObject: current; selectingObject: selecting }

            Plate { anchors.fill: parent; color: current.visible ? Look.safeLight : Look.paper }
            Plate { id: selecting; anchors.fill: parent; color: Look.accent }
            Heading { id: flag; x: Look.medium; height: parent.height; fontSize: Look.screenTitleText }
            Heading { id: name; anchors { fill: parent; leftMargin: 78; rightMargin: Look.small } fontSize: Look.hudText }
            Icon { id: current; x: parent.width - width - Look.tiny; y: Look.tiny; size: 28; sprite: "icon/check" }
        }
    }

    Well {
        Layout.fillHeight: true
        padding: Look.small

        ScrollView {
            objectName: "nations"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 0

            GridLayout { id: grid; columns: 4; rowSpacing: Look.small; columnSpacing: Look.small }
        }
    }
}
