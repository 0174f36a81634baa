import QtQuick
import QtQuick.Layouts
import Kavo

// The cards that both players played, five at a time.
ColumnLayout {
    id: history

    component Card: Item {
        implicitWidth: 48
        implicitHeight: 64

        HistoryCardView { cardIndexConfig: BattleArt.cards; cardViewConfig: HistoryArt.cards; card: face; numberText: number }
        Picture { id: face; anchors.fill: parent }
        OutlinedText { id: number; anchors.centerIn: parent; fontSize: Look.labelText }
    }
    component Line: RowLayout {
        property alias name: caption.text
        readonly property alias member: member

        spacing: Look.small

        SelectedCardsHistoryPresenterMember { id: member; contentParent: cards }
        Caption { id: caption; Layout.preferredWidth: 112 }
        RowLayout { id: cards; spacing: Look.small }
    }

    spacing: Look.small

    SelectedCardsHistoryPresenter {
        selfPresenter: mine.member
        opponentPresenter: theirs.member
        selectedCardImageTemplate: card
        nextPageButton: next
        previousPageButton: previous
    }
    Component { id: card; Card {} }

    RowLayout {
        spacing: Look.gap

        IconButton { id: previous; objectName: "earlier cards"; icon: "icon/back"; implicitWidth: 64; implicitHeight: 64 }
        ColumnLayout {
            spacing: Look.small

            Line { id: mine; objectName: "my cards"; name: "Your cards" }
            Line { id: theirs; objectName: "their cards"; name: "Opponent" }
        }
        IconButton { id: next; objectName: "later cards"; icon: "icon/chevron-right"; implicitWidth: 64; implicitHeight: 64 }
    }
}
