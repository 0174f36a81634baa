import QtQuick
import QtQuick.Layouts
import Kavo

NavigatorPage {
    id: page

    component Log: Item {
        id: log

        property alias cellTemplate: list.cellTemplate
        property alias emptyText: note.text
        property alias emptyIcon: note.icon
        readonly property alias list: list
        readonly property alias note: note

        ScrollList {
            id: list

            property Component cellTemplate

            anchors.fill: parent
        }
        EmptyNote { id: note; anchors.centerIn: parent }
    }

    title: "History"
    navigator: UIId.BankNavigator

    LogPvpDropdown { dropdown: tabs; logPvp: pvp; logMystery: mystery; logLottery: lottery }

    DropdownBox {
        id: tabs
        objectName: "log"
        z: 1
        implicitWidth: 360
        options: ["PvP battles", "Mystery chests", "Lottery prizes"]
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Log {
            id: pvp
            objectName: "PvP log"
            anchors.fill: parent
            cellTemplate: PvpLogCell {}
            emptyIcon: "icon/sword"
            emptyText: "No PvP battle yet."

            LogPvpPanel { scroller: pvp.list; cellTemplate: pvp.cellTemplate; emptyLogText: pvp.note }
        }
        Log {
            id: mystery
            objectName: "chest log"
            anchors.fill: parent
            cellTemplate: MysteryChestLogCell {}
            emptyIcon: "item/miss"
            emptyText: "No chest opened yet."

            LogMysteryChestPanel { scroller: mystery.list; cellTemplate: mystery.cellTemplate; emptyLogText: mystery.note }
        }
        Log {
            id: lottery
            objectName: "lottery log"
            anchors.fill: parent
            cellTemplate: LotteryLogCell {}
            emptyIcon: "icon/lottery-ticket"
            emptyText: "No lottery prize yet."

            LogLotteryPanel { scroller: lottery.list; cellTemplate: lottery.cellTemplate; emptyLogText: lottery.note }
        }
    }
}
