import QtQuick
import QtQuick.Layouts
import Kavo

// The cards that both players played, five at a time, side by side.
ColumnLayout {
    id: history

    component Card: Item {
        implicitWidth: 60
        implicitHeight: 80

        HistoryCardView { cardIndexConfig: BattleArt.cards; cardViewConfig: HistoryArt.cards; card: face; numberText: number }
        Picture { id: face; anchors.fill: parent }
        OutlinedText { id: number; anchors.centerIn: parent; fontSize: Look.headingText }
    }
    component Line: ColumnLayout {
        property alias name: caption.text
        readonly property alias member: member

        spacing: Look.tiny

        SelectedCardsHistoryPresenterMember { id: member; contentParent: cards }
        Caption { id: caption }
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

    // The arrows stand level with the cards, under the names.
    RowLayout {
        spacing: Look.gap

        IconButton { id: previous; objectName: "earlier cards"; Layout.alignment: Qt.AlignBottom; Layout.bottomMargin: Look.small; icon: "icon/back"; implicitWidth: 64; implicitHeight: 64 }
        Line { id: mine; objectName: "my cards"; name: "Your cards" }
        Line { id: theirs; objectName: "their cards"; Layout.leftMargin: Look.large; name: "Opponent" }
        IconButton { id: next; objectName: "later cards"; Layout.alignment: Qt.AlignBottom; Layout.bottomMargin: Look.small; icon: "icon/chevron-right"; implicitWidth: 64; implicitHeight: 64 }
    }
}
