import QtQuick
import Kavo

// How many heroes the picker lists, on its top edge.
BaseScreen {
    Pill {
        id: count
        objectName: "hero count"
        x: Look.margin + (Look.heroPickerWidth - width) / 2
        y: Look.heroScreenTop - height / 2 + Look.tiny
        implicitWidth: 150
        icon: "icon/team"

        TotalHeroesText { contentText: count.label; contentDefault: "-" }
    }
}
