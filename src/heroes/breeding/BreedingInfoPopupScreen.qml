import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    title: "How breeding works"

    BreedingInfoPopupController {}

    Well {
        padding: Look.margin
        spacing: Look.medium

        RuleLine { icon: "icon/team"; text: "Pick two parents, each with a breeding left." }
        RuleLine {
            id: level
            icon: "icon/exp"

            BreedingLevelText { text: level.label; textFormat: "Both need level {0} or more." }
        }
        RuleLine { icon: "icon/pebran"; text: "Pay in Pebran and Kavo; each hero's next breeding costs more than its last." }
        RuleLine { icon: "icon/egg"; text: "The new hero takes each body part from one parent or the other." }
    }
}
