import QtQuick
import Kavo

NoticePopup {
    title: "Update needed"
    icon: "icon/download"
    buttons: ActionButton { text: "Update"; tone: "primary"; OpenLinkButton {} PlatformSpecificLinkButton {} }

    Sentence { text: "A new version of Kavo is out. Update to go on playing." }
    Well {
        InfoRow { id: own; name: "Your version"; ApplicationVersionText { text: own.label } }
        InfoRow { id: latest; name: "Latest version"; color: Look.gain; LatestVersionText { text: latest.label } }
    }
}
