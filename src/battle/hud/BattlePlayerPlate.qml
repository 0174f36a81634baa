import QtQuick
import QtQuick.Layouts
import Kavo

// One side of the battle: main hero, address, flag and damage, the supports below, and its streak and buffs.
Item {
    id: plate

    property int owner: Owner.Self
    readonly property bool mirrored: owner === Owner.Opponent

    width: 420
    height: 196

    Rectangle {
        id: card
        x: plate.mirrored ? 0 : 52
        y: 12
        width: 316
        height: 84
        radius: height / 2
        color: Look.deep
        border { color: Look.ink; width: Look.outline }

        Label {
            id: flag
            x: plate.mirrored ? Look.large : card.width - width - Look.large
            y: 6
            width: 36
            fontSize: 26
            align: Qt.AlignHCenter

            BattlePlayerNationImage { owner: plate.owner; image: flag; nationConfig: Nations }
        }
        HudText {
            id: address
            objectName: "address"
            x: plate.mirrored ? flag.x + flag.width + Look.small : 64
            y: 8
            width: 190
            align: plate.mirrored ? Qt.AlignRight : Qt.AlignLeft

            BattlePlayerAddressText { owner: plate.owner; text: address; formatConfig: BattleArt.address }
        }
        Amount {
            id: damage
            objectName: "damage"
            x: plate.mirrored ? card.width - width - 64 : 64
            y: 40
            icon: "icon/sword"
            color: Look.accent
            size: Look.headingText

            BattlePlayerDamageText { owner: plate.owner; damageText: damage.label }
        }
    }
    HeroPortrait {
        id: main
        x: plate.mirrored ? card.x + card.width - width / 2 : 0
        size: 104
    }
    RowLayout {
        x: plate.mirrored ? card.x + card.width - width - Look.wide : Look.medium
        y: 108
        spacing: Look.small
        layoutDirection: plate.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        ScrollList {
            id: supports
            objectName: "supports"
            Layout.preferredWidth: 2 * (Look.supportPortrait + Look.small) + Look.small
            Layout.preferredHeight: Look.supportPortrait
            horizontal: true
            cellSize: Look.supportPortrait + Look.small
            padding: 0
            color: "transparent"
        }
        Pill {
            id: element
            objectName: "element buff"
            Layout.preferredWidth: 128
            icon: "icon/power"

            SameBossElementBuffPanel { owner: plate.owner; contentParent: element; buffText: element.label }
        }
        Pill {
            id: support
            objectName: "support buff"
            Layout.preferredWidth: 128
            icon: "icon/team"

            MutualHeroesPlayerBattleText { owner: plate.owner; buffText: support.label; isDisableOnZeroValue: true }
        }
    }
    Component {
        id: supportCell

        HeroPortrait {
            id: portrait
            size: Look.supportPortrait

            HeroAvatarCellView { avatar: portrait.visual }
        }
    }
    BattleSubHeroAvatars { owner: plate.owner; mainAvatar: main.visual; scroller: supports; cellViewTemplate: supportCell }
    RowLayout {
        id: streak
        objectName: "losing streak"
        x: plate.mirrored ? card.x + card.width - width - Look.wide : Look.medium
        y: 178
        spacing: Look.small
        layoutDirection: plate.mirrored ? Qt.RightToLeft : Qt.LeftToRight

        Pill { id: count; Layout.preferredWidth: 228; icon: "icon/warning"; LoseStreakCountText { text: count.label; formatString: "Lost {0} in a row"; defaultString: "" } }
        Pill { id: buff; Layout.preferredWidth: 136; icon: "icon/power"; LoseStreakBuffText { text: buff.label; formatString: "+40%"; defaultString: "+0%" } }
        LoseStreakBattleSetter { owner: plate.owner; marker: streak }
    }
}
