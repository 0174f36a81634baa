import QtQuick
import QtQuick.Layouts
import Kavo

BasePopup {
    title: "How fusion works"

    FusionInfoPopupController { screenId: ScreenID.FusionInfoPopup }

    Well {
        padding: Look.margin
        spacing: Look.medium

        RuleLine { icon: "icon/star"; text: "Pick a main hero at the top level of its star, with a full bar." }
        RuleLine { icon: "icon/team"; text: "Add a support of the same star and element, just as ready." }
        RuleLine { icon: "icon/pebran"; text: "Pay in Pebran and Kavo: the price grows with the star." }
        RuleLine { icon: "icon/power"; text: "The main hero gains a star, and some body parts rise a level." }
    }
    Sentence { color: Look.soft; text: "The support hero is used up." }
}
