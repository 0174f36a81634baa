pragma Singleton
import QtQuick
import Kavo

// How the cards of a battle's history look, played or not.
QtObject {
    readonly property HistoryCardViewConfig cards: HistoryCardViewConfig { selectedColor: "white"; unSelectedColor: Look.disabled }
}
