import QtQuick
import QtQuick.Layouts
import Kavo

// Choosing the hero whose face the player wears.
BasePopup {
    title: "Choose your avatar"
    panelWidth: 1080
    panelHeight: 640
    buttons: ActionButton {
        id: confirm
        objectName: "use as avatar"
        text: "Wear this face"
        tone: "primary"

        ConfirmAvatarButton { confirmButton: confirm }
    }

    AvatarSettingPopupController { screenId: ScreenID.AvatarSettingPopup }

    RowLayout {
        Layout.fillHeight: true
        spacing: Look.gap

        Well {
            Layout.fillWidth: false
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            padding: Look.margin

            Spotlight {
                size: 220

                HeroPortrait {
                    id: current
                    objectName: "chosen avatar"
                    anchors.centerIn: parent
                    size: 180

                    AvatarCurrentView { avatar: current.visual }
                }
            }
            Heading {
                id: name
                Layout.alignment: Qt.AlignHCenter
                fontSize: Look.labelText

                HeroVisualIdText { coreView: current.visual; text: name; textFormat: "Hero {0}"; defaultString: "-" }
            }
            InfoRow { id: level; name: "Level"; HeroVisualLevelText { coreView: current.visual; text: level.label; defaultString: "-" } }
            InfoRow {
                id: element
                name: "Element"

                HeroVisualElementText { coreView: current.visual; text: element.label; nameSet: HeroArt.elementTexts; defaultString: "-" }
            }
            Item { Layout.fillHeight: true }
        }
        Well {
            Layout.fillHeight: true
            padding: Look.medium

            AvatarFieldScroller { scrollRect: grid; avatarInformationCellViewTemplate: AvatarCell {} }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollList {
                    id: grid
                    objectName: "avatars"
                    anchors.fill: parent
                    lanes: 5
                    cellSize: 128
                    color: "transparent"
                }
                Icon {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: empty.top; bottomMargin: Look.medium }
                    size: 96
                    sprite: "icon/hero-unknown"
                    visible: empty.visible
                }
                Sentence {
                    id: empty
                    objectName: "no avatar"
                    anchors.centerIn: parent
                    width: 360
                    color: Look.soft

                    AvatarEmptyText { text: empty; emptyListString: "You have no hero yet." }
                }
            }
        }
    }
}
